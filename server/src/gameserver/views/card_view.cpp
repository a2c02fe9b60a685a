/*
 * Builds card objects in three layers: a wrestler's slot wraps a player's copy, and the copy wraps
 * the catalogue move. Each layer fetches its own row by id and calls the next one with the id
 * found there. CollectionJson and DeckJson repeat that walk for a list of ids.
 */
#include "gameserver/views/card_view.h"

#include "gameserver/game/decks.h"
#include "gameserver/store/db.h"
#include "gameserver/util/time_text.h"

namespace GameServer {

Json MoveCardJson(Db& db, int64_t moveCardId) {
  auto q = db.Run("SELECT m.id, m.name, m.pin, m.submit, m.move_card_type_id, k.name, m.min_damage, m.max_damage, "
                  "m.wrestler_type_id, t.name FROM move_cards m JOIN move_card_types k ON k.id = m.move_card_type_id "
                  "JOIN wrestler_types t ON t.id = m.wrestler_type_id WHERE m.id = ?",
                  moveCardId);
  if (!q.Next()) return Json();
  // Column 4 goes out twice, flat and inside "type". The id in "move_card_wrestler_type" is the
  // move's own, while the style's id sits one level deeper.
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("name", q.Text(1))
      .Set("pin", q.Int(2))
      .Set("submit", q.Int(3))
      .Set("move_card_type_id", q.Int(4))
      .Set("min_damage", q.Int(6))
      .Set("max_damage", q.Int(7))
      .Set("type", Json::Object().Set("id", q.Int(4)).Set("name", q.Text(5)))
      .Set("move_card_wrestler_type",
           Json::Object()
               .Set("id", q.Int(0))
               .Set("wrestler_type", Json::Object().Set("id", q.Int(8)).Set("name", q.Text(9))));
}

Json UserMoveCardJson(Db& db, int64_t userMoveCardId) {
  auto q = db.Run("SELECT id, move_card_id, damage, created_at FROM user_move_cards WHERE id = ?", userMoveCardId);
  if (!q.Next()) return Json();
  // The role is not filtered, so one row in any role is enough to count as assigned.
  bool assigned = db.ScalarInt(0, "SELECT COUNT(*) FROM wrestler_move_cards WHERE user_move_card_id = ?", q.Int(0)) > 0;
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("damage", q.Int(2))
      .Set("move_card", MoveCardJson(db, q.Int(1)))
      .Set("assigned", assigned)
      .Set("created_at", FormatUtc(q.Int(3)));
}

Json CollectionJson(Db& db, int64_t userId) {
  Json cards = Json::Array();
  // Each copy costs three more queries: its row, its assignment count and its move. Ten cards
  // therefore take 31.
  auto q = db.Run("SELECT id FROM user_move_cards WHERE user_id = ? ORDER BY id", userId);
  while (q.Next()) cards.Push(UserMoveCardJson(db, q.Int(0)));
  return cards;
}

Json WrestlerMoveCardJson(Db& db, int64_t wrestlerMoveCardId) {
  auto q = db.Run("SELECT id, role, user_move_card_id, created_at FROM wrestler_move_cards WHERE id = ?",
                  wrestlerMoveCardId);
  if (!q.Next()) return Json();
  return Json::Object()
      .Set("id", q.Int(0))
      .Set("is_signature", q.Int(1) == kSignatureCard ? 1 : 0)
      .Set("user_move_card", UserMoveCardJson(db, q.Int(2)))
      .Set("created_at", FormatUtc(q.Int(3)));
}

Json DeckJson(Db& db, int64_t wrestlerId) {
  Json cards = Json::Array();
  // The order is the one DeckSlots returns; nothing is sorted here.
  for (int64_t slot : DeckSlots(db, wrestlerId)) cards.Push(WrestlerMoveCardJson(db, slot));
  return cards;
}

}  // namespace GameServer
