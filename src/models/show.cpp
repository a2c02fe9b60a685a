/*
 * Ties the JSON keys of shows, cards, entries and match results to members: plain values through
 * static tables, nested objects and arrays through Init. Each Init is a chain of && steps that
 * starts with BaseModel::Init, so the first failure ends it with false and later members are not
 * attempted.
 */
#include "models/show.h"

#include "models/build.h"
#include "models/match.h"
#include "models/wrestler.h"

namespace Models {

JsonFields<Show> Show::JsonFieldTable() {
  static const JsonField<Show> fields[] = {
      {"id", &Show::id},     {"name", &Show::name},   {"show_bg_id", &Show::showBGID},
      {"week", &Show::week}, {"times", &Show::times}, {"entry_fee", &Show::entryFee},
  };
  return fields;
}

bool Show::Init(const Json& node) { return BaseModel::Init(node) && InitArray(cards, node, "cards"); }

JsonFields<ShowCard> ShowCard::JsonFieldTable() {
  static const JsonField<ShowCard> fields[] = {
      {"id", &ShowCard::id},
      {"drawn", &ShowCard::drawn},
      {"run", &ShowCard::run},
      {"show_date", &ShowCard::showDate},
      {"draw_date", &ShowCard::drawDate},
  };
  return fields;
}

bool ShowCard::Init(const Json& node) {
  // The show comes last: if entries fails, matches has already had its turn and show is not
  // touched. It is the one nested object here that goes through InitBuiltSingle.
  return BaseModel::Init(node) && InitArray(matches, node, "matches") && InitArray(entries, node, "entries") &&
         InitBuiltSingle(show, node, "show");
}

JsonFields<ShowEntry> ShowEntry::JsonFieldTable() {
  static const JsonField<ShowEntry> fields[] = {{"id", &ShowEntry::id}};
  return fields;
}

bool ShowEntry::Init(const Json& node) { return BaseModel::Init(node) && InitSingle(showCard, node, "show_card"); }

JsonFields<MatchResult> MatchResult::JsonFieldTable() {
  static const JsonField<MatchResult> fields[] = {{"id", &MatchResult::id}, {"winner", &MatchResult::winner}};
  return fields;
}

bool MatchResult::Init(const Json& node) {
  return BaseModel::Init(node) && InitSingle(match, node, "match") && InitSingle(wrestler, node, "wrestler");
}

}  // namespace Models
