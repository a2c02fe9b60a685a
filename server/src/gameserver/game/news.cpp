/*
 * Stores one news item, for a single player or for everyone, and returns the new row's id.
 */
#include "gameserver/game/news.h"

#include "gameserver/store/db.h"

namespace GameServer {

int64_t WriteNews(Db& db, int64_t now, const NewsSpec& n) {
  // A global item ignores userId and stores NULL as its user. Match, show card and promo ids left
  // unset are written as 0 in both branches.
  if (n.global)
    db.Do("INSERT INTO news (user_id, title, description, news_type, match_id, show_card_id, promo_id, "
          "is_global, in_app_notify, created_at) VALUES (NULL, ?, ?, ?, ?, ?, ?, 1, ?, ?)",
          n.title, n.description, n.kind, n.matchId, n.showCardId, n.promoId, n.notify ? 1 : 0, now);
  else
    db.Do("INSERT INTO news (user_id, title, description, news_type, match_id, show_card_id, promo_id, "
          "is_global, in_app_notify, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?)",
          n.userId, n.title, n.description, n.kind, n.matchId, n.showCardId, n.promoId, n.notify ? 1 : 0, now);
  return db.LastInsertId();
}

}  // namespace GameServer
