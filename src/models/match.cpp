/*
 * Turns the JSON of a decided match into the replay's models. A replay builds its match, show
 * match type and move cards; the match in turn builds its type, show card, entrants and script.
 * Each class has its scalars set from its field table before Init descends, and a failure at any
 * depth ends the chain above it. The script is the exception to the plain descent, since it
 * normally needs a second parse.
 */
#include "models/match.h"

#include "models/build.h"
#include "models/card.h"
#include "models/show.h"
#include "models/wrestler.h"

namespace Models {

// Empty because a replay has no scalars of its own; everything it holds is built in Init.
JsonFields<MatchReplay> MatchReplay::JsonFieldTable() { return {}; }

// The match goes first, so if it fails, showMatchType stays null and moveCards stays unset instead
// of empty.
bool MatchReplay::Init(const Json& node) {
  return BaseModel::Init(node) && InitSingle(match, node, "match") &&
         InitSingle(showMatchType, node, "show_match_type") && InitArray(moveCards, node, "move_cards");
}

JsonFields<Match> Match::JsonFieldTable() {
  static const JsonField<Match> fields[] = {
      {"id", &Match::id},
      {"completed", &Match::completed},
      {"is_main_event", &Match::isMainEvent},
      {"championship", &Match::championship},
  };
  return fields;
}

// The script comes last, so a failure in the type, show card or entrants leaves it unset. A show
// card can hold matches again, so this can recurse; the nesting limit in Fill bounds it.
bool Match::Init(const Json& node) {
  return BaseModel::Init(node) && InitSingle(type, node, "type") && InitSingle(showCard, node, "show_card") &&
         InitArray(entries, node, "entries") && InitScript(node);
}

// The script travels as a JSON text inside a string, so it gets a parse and a
// document of its own; the items copy what they need before it goes away.
bool Match::InitScript(const Json& node) {
  Json member = Member(node, "script");
  // Unlike InitArray, this leaves the field unset when the key is missing or null.
  if (member.IsNull()) return true;
  // A server that sends the array itself, not as text, is read the same way.
  if (member.IsArray()) return InitArrayFrom(script, member, "script");
  std::string_view text;
  // Fails for other kinds, such as a number or an object, which are logged with the kind found.
  if (!member.GetString(text)) {
    BuildLog::ReadFailure("script", -1,
                          std::string("expected a JSON text, got ") + std::string(JsonKindName(member.Kind())));
    return false;
  }
  // Empty text also means no script and leaves the field unset, whereas the text "[]" gives an
  // empty array.
  if (text.empty()) return true;
  // Local to this call, so every item must be filled before returning.
  JsonDocument document;
  if (!document.Parse(text)) {
    BuildLog::ReadFailure("script", -1, document.Error());
    return false;
  }
  // Text that parses to something other than an array, such as "{}", is logged and refused here,
  // with script still unset.
  return InitArrayFrom(script, document.Root(), "script");
}

JsonFields<MatchEntry> MatchEntry::JsonFieldTable() {
  static const JsonField<MatchEntry> fields[] = {{"id", &MatchEntry::id}};
  return fields;
}

bool MatchEntry::Init(const Json& node) { return BaseModel::Init(node) && InitSingle(wrestler, node, "wrestler"); }

JsonFields<MatchType> MatchType::JsonFieldTable() {
  static const JsonField<MatchType> fields[] = {
      {"id", &MatchType::id},
      {"name", &MatchType::name},
      {"gimmick_match_type_id", &MatchType::gimmickMatchTypeID},
      {"purse_multiplier", &MatchType::purseMultiplier},
      {"career_damage_multiplier", &MatchType::careerDamageMultiplier},
  };
  return fields;
}

JsonFields<ShowMatchType> ShowMatchType::JsonFieldTable() {
  static const JsonField<ShowMatchType> fields[] = {
      {"id", &ShowMatchType::id},
      {"win_condition", &ShowMatchType::winCondition},
      {"elimination", &ShowMatchType::elimination},
  };
  return fields;
}

bool ShowMatchType::Init(const Json& node) {
  return BaseModel::Init(node) && InitSingle(matchType, node, "match_type");
}

// One flat table serves every kind of step. Keys a step lacks leave the fields at their defaults,
// so an optional such as toWrestlerHealth tells "not sent" apart from 0.
JsonFields<MatchScriptItem> MatchScriptItem::JsonFieldTable() {
  static const JsonField<MatchScriptItem> fields[] = {
      {"type", &MatchScriptItem::type},
      {"match_entries", &MatchScriptItem::matchEntries},
      {"isElimination", &MatchScriptItem::isElimination},
      {"wrestlers", &MatchScriptItem::wrestlers},
      {"winner", &MatchScriptItem::winner},
      {"move_card_id", &MatchScriptItem::moveCardID},
      {"gimmick_move_card_id", &MatchScriptItem::gimmickMoveCardID},
      {"move_card_damage", &MatchScriptItem::moveCardDamage},
      {"from_wrestler", &MatchScriptItem::fromWrestler},
      {"to_wrestler", &MatchScriptItem::toWrestler},
      {"to_wrestler_health", &MatchScriptItem::toWrestlerHealth},
      {"damage", &MatchScriptItem::damage},
      {"from_wrestler_mom", &MatchScriptItem::fromWrestlerMom},
      {"to_wrestler_mom", &MatchScriptItem::toWrestlerMom},
      {"out", &MatchScriptItem::isOut},
      {"broke_pin", &MatchScriptItem::brokePin},
      {"broke_escape", &MatchScriptItem::brokeEscape},
      {"ruin_wrestler", &MatchScriptItem::ruinWrestler},
      {"submit", &MatchScriptItem::submit},
      {"pinned", &MatchScriptItem::pinned},
      {"escaped", &MatchScriptItem::escaped},
  };
  return fields;
}

}  // namespace Models
