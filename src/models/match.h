#pragma once
// A decided match as the client replays it: the match with its entrants,
// type and script, the show slot it was fought in, and the move cards its
// script names. The step records the player builds are in match_steps.h.
#include <cstdint>
#include <optional>
#include <string>

#include "models/base_model.h"

namespace Models {

class MatchReplay : public BaseModel {
 public:
  Ptr<Match> match;
  Ptr<ShowMatchType> showMatchType;  // "show_match_type"
  Array<MoveCard> moveCards;         // "move_cards": every card a "move" step names

  static JsonFields<MatchReplay> JsonFieldTable();
  bool Init(const Json& node) override;
};

class Match : public BaseModel {
 public:
  int32_t id = 0;
  int32_t completed = 0;  // 1 = fought, can be watched
  // "script": a JSON text inside a string, read by a parse of its own;
  // unset when missing, null or empty text.
  Array<MatchScriptItem> script;
  Ptr<MatchType> type;
  Ptr<ShowCard> showCard;     // "show_card"
  Array<MatchEntry> entries;  // the entrants, in ring order
  int32_t isMainEvent = 0;    // "is_main_event"
  int32_t championship = 0;   // 1 world title, 2 battle belt

  static JsonFields<Match> JsonFieldTable();
  bool Init(const Json& node) override;

 private:
  bool InitScript(const Json& node);
};

class MatchEntry : public BaseModel {
 public:
  int32_t id = 0;
  Ptr<Wrestler> wrestler;

  static JsonFields<MatchEntry> JsonFieldTable();
  bool Init(const Json& node) override;
};

class MatchType : public BaseModel {
 public:
  int32_t id = 0;
  std::string name;
  int32_t gimmickMatchTypeID = 0;     // "gimmick_match_type_id": 2 = cage match
  float purseMultiplier = 0;          // "purse_multiplier"
  float careerDamageMultiplier = 0;   // "career_damage_multiplier"

  static JsonFields<MatchType> JsonFieldTable();
};

class ShowMatchType : public BaseModel {
 public:
  int32_t id = 0;
  int32_t winCondition = 0;  // "win_condition": 1..5
  int32_t elimination = 0;   // carried, not read
  Ptr<MatchType> matchType;  // "match_type"

  static JsonFields<ShowMatchType> JsonFieldTable();
  bool Init(const Json& node) override;
};

// One step of a match script. Wrestler fields hold wrestler ids of the
// match's entrants; `type` is compared exactly ("start_match", "move",
// "gimmick_move", "pin", "escape", "elimination", "end_match").
class MatchScriptItem : public BaseModel {
 public:
  std::string type;
  int32_t matchEntries = 0;       // "match_entries"; carried, not read
  bool isElimination = false;     // "isElimination", on "start_match"
  int32_t wrestlers = 0;          // carried, not read
  int32_t winner = 0;             // on "end_match"
  int32_t moveCardID = 0;         // "move_card_id", on "move"
  int32_t gimmickMoveCardID = 0;  // "gimmick_move_card_id": gimmick picture, from 1
  int32_t moveCardDamage = 0;     // "move_card_damage": printed on the card
  int32_t fromWrestler = 0;       // "from_wrestler"
  int32_t toWrestler = 0;         // "to_wrestler"
  std::optional<float> toWrestlerHealth;  // "to_wrestler_health"
  std::optional<float> damage;
  std::optional<float> fromWrestlerMom;   // "from_wrestler_mom"
  std::optional<float> toWrestlerMom;     // "to_wrestler_mom"
  bool isOut = false;             // "out", on "elimination"
  bool brokePin = false;          // "broke_pin"
  bool brokeEscape = false;       // "broke_escape"
  std::optional<int32_t> ruinWrestler;  // "ruin_wrestler": who breaks a pin or escape up
  bool submit = false;            // carried, not read
  bool pinned = false;
  bool escaped = false;

  static JsonFields<MatchScriptItem> JsonFieldTable();
};

}  // namespace Models
