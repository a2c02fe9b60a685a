/*
 * Loads a show's match slots in ring order and supplies the small text helpers that news items are
 * built from.
 */
#include "gameserver/game/show_slots.h"

#include "gameserver/game/catalogue.h"
#include "gameserver/store/db.h"

namespace GameServer {

std::vector<ShowSlotRow> LoadShowSlots(Db& db, int64_t showId) {
  std::vector<ShowSlotRow> slots;
  auto q = db.Run("SELECT s.id, s.position, s.match_type_id, t.name, t.wrestlers, s.win_condition, s.championship, "
                  "s.stake FROM show_match_types s JOIN match_types t ON t.id = s.match_type_id "
                  "WHERE s.show_id = ? ORDER BY s.position",
                  showId);
  while (q.Next()) {
    ShowSlotRow s;
    s.id = q.Int(0);
    s.position = static_cast<int>(q.Int(1));
    s.matchType = static_cast<int>(q.Int(2));
    s.typeName = q.Text(3);
    s.places = static_cast<int>(q.Int(4));
    s.winCondition = static_cast<int>(q.Int(5));
    s.championship = static_cast<int>(q.Int(6));
    s.stake = static_cast<int>(q.Int(7));
    slots.push_back(s);
  }
  // The main event is not stored with the slot: it is whichever comes last by position, so the
  // ORDER BY above matters. back() on an empty vector would be undefined.
  if (!slots.empty()) slots.back().mainEvent = true;
  return slots;
}

std::string WrestlerName(Db& db, int64_t wrestlerId) {
  auto q = db.Run("SELECT name FROM wrestlers WHERE id = ?", wrestlerId);
  return q.Next() ? q.Text(0) : std::string("Unknown");
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    // For three names, i = 1 puts ", " before the second and i = 2 puts " and " before the last.
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

const char* TitleName(int championship) {
  // Title ids start at 1, one above their index in the table. 0, meaning no title, and ids past
  // the end give an empty string.
  if (championship < 1 || championship > int(Catalogue::kTitleNames.size())) return "";
  return Catalogue::kTitleNames[static_cast<size_t>(championship - 1)];
}

}  // namespace GameServer
