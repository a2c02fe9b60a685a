// API.News: the count for the shell's news note, the inbox (own and global items), and
// the newest item to pop up as a notification.
#include <string>

#include "gameserver/http/call_context.h"
#include "gameserver/http/router.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"
#include "gameserver/views/news_view.h"

namespace GameServer {

namespace {

Json CheckNews(CallContext& ctx) {
  // Counts all the items the player can see, without the list limit that GetMyNews applies, so it
  // can exceed the number of items listed. An item both own and global counts once.
  int64_t count = ctx.db.ScalarInt(0, "SELECT COUNT(*) FROM news WHERE user_id = ? OR is_global = 1", ctx.userId);
  return Json::Object().Set("new_news_length", count);
}

Json GetMyNews(CallContext& ctx) {
  // Both queries select the same column list, the one NewsItemJson reads its rows by.
  const std::string columns = NewsColumns();
  Json mine = Json::Array(), global = Json::Array();
  // The limit applies to each list separately, so many global items cannot push out the player's
  // own. Newest come first.
  auto q = ctx.db.Run("SELECT " + columns + " FROM news WHERE user_id = ? ORDER BY id DESC LIMIT ?", ctx.userId,
                      Rules::kNewsListMax);
  while (q.Next()) mine.Push(NewsItemJson(q));
  auto g = ctx.db.Run("SELECT " + columns + " FROM news WHERE is_global = 1 ORDER BY id DESC LIMIT ?",
                      Rules::kNewsListMax);
  while (g.Next()) global.Push(NewsItemJson(g));
  return Json::Object().Set("my_news", std::move(mine)).Set("global_news", std::move(global));
}

// Picks the newest item above the id the client last saw. With 10 sent and items 12 and 15 waiting
// it returns 15, and once the client sends 15, item 12 is passed over.
Json GetNewsToNotify(CallContext& ctx) {
  int32_t lastId = ctx.form.Int("last_news_id");
  auto q = ctx.db.Run("SELECT " + std::string(NewsColumns()) +
                          " FROM news WHERE (user_id = ? OR is_global = 1) AND in_app_notify = 1 AND id > ? "
                          "ORDER BY id DESC LIMIT 1",
                      ctx.userId, lastId);
  Json reply = Json::Object();
  // With nothing new the reply is an empty object, not a refusal.
  if (q.Next()) reply.Set("news_item", NewsItemJson(q));
  return reply;
}

}  // namespace

// Binds the three news handlers to their paths.
void AddNewsCalls(Router& router) {
  router.Add("/api/news/checkNews", CheckNews);
  router.Add("/api/news/getMyNews", GetMyNews);
  router.Add("/api/news/getNewsToNotify", GetNewsToNotify);
}

}  // namespace GameServer
