#pragma once
// A show's match slots as the draw and the run read them.
#include <cstdint>
#include <string>
#include <vector>

namespace GameServer {

class Db;

struct ShowSlotRow {
  int64_t id = 0;  // show_match_types.id
  int position = 0;
  int matchType = 0;
  std::string typeName;
  int places = 0;  // wrestlers in a match of this type
  int winCondition = 0;
  int championship = 0;
  int stake = 0;
  bool mainEvent = false;  // the last slot
};

std::vector<ShowSlotRow> LoadShowSlots(Db& db, int64_t showId);
std::string WrestlerName(Db& db, int64_t wrestlerId);
// Names joined for a sentence: "A", "A and B", "A, B and C".
std::string JoinNames(const std::vector<std::string>& names);
const char* TitleName(int championship);

}  // namespace GameServer
