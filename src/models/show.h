#pragma once
// Weekly shows, their dated cards, a wrestler's entry in a card, and the
// outcome of a match for one wrestler.
#include <cstdint>
#include <string>

#include "models/base_model.h"

namespace Models {

class Show : public BaseModel {
 public:
  int32_t id = 0;  // sent as "show_id"; also picks the show's picture
  std::string name;
  int32_t showBGID = 0;  // "show_bg_id": ring background, counted from 1
  std::string week;      // carried, not read
  std::string times;     // carried, not read
  int32_t entryFee = 0;  // "entry_fee": 1 = the player types an entry fee
  Array<ShowCard> cards;

  static JsonFields<Show> JsonFieldTable();
  bool Init(const Json& node) override;
};

class ShowCard : public BaseModel {
 public:
  int32_t id = 0;     // sent as "show_card_id"
  int32_t drawn = 0;  // non-zero = matches drawn, entries can no longer be withdrawn
  int32_t run = 0;    // 2 = taken place, results can be viewed
  std::string showDate;  // "show_date"; screens append " GMT"
  std::string drawDate;  // "draw_date"; screens append " GMT"
  Array<Match> matches;
  Array<ShowEntry> entries;
  // Stored only once fully built, so a show that fails to read leaves it unset.
  Ptr<Show> show;

  static JsonFields<ShowCard> JsonFieldTable();
  bool Init(const Json& node) override;
};

// One wrestler's entry in a show card; `id` is sent as "show_entry_id".
class ShowEntry : public BaseModel {
 public:
  int32_t id = 0;
  Ptr<ShowCard> showCard;  // "show_card"

  static JsonFields<ShowEntry> JsonFieldTable();
  bool Init(const Json& node) override;
};

class MatchResult : public BaseModel {
 public:
  int32_t id = 0;
  int32_t winner = 0;  // 1 = the wrestler won
  Ptr<Match> match;
  Ptr<Wrestler> wrestler;

  static JsonFields<MatchResult> JsonFieldTable();
  bool Init(const Json& node) override;
};

}  // namespace Models
