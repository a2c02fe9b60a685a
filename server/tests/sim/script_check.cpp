/*
 * Turns a simulated script into replay JSON, reads that through the client's own models, and walks
 * the steps to find the first one that breaks a rule. A caller goes through ReplayJson, ReadReplay
 * and FirstBrokenRule in that order, and may pass on only a replay that ReadReplay did return. The
 * walk carries health, departures and pins from step to step, so a later step is judged by what
 * earlier ones did. Complaints are returned as text, and an empty text means that no rule was
 * broken.
 */
#include "script_check.h"

#include <cmath>
#include <map>
#include <set>

#include "gameserver/util/json.h"
#include "models/build.h"
#include "models/card.h"
#include "models/match.h"
#include "models/wrestler.h"
#include "platform/log.h"
#include "shared/picture_counts.h"

namespace SimCheck {

std::string ReplayJson(const std::vector<int64_t>& wrestlerIds, int winCondition, const std::vector<int>& moveCardIds,
                       const std::string& script) {
  using GameServer::Json;
  // Entry ids are just positions counted from 1 and have nothing to do with the wrestler ids:
  // wrestlers 7 and 9 become entries 1 and 2.
  Json entries = Json::Array();
  for (size_t i = 0; i < wrestlerIds.size(); ++i)
    entries.Push(Json::Object()
                     .Set("id", static_cast<int64_t>(i) + 1)
                     .Set("wrestler", Json::Object().Set("id", wrestlerIds[i]).Set("name", "W")));
  Json cards = Json::Array();
  for (int id : moveCardIds) cards.Push(Json::Object().Set("id", id).Set("name", "Move"));
  return Json::Object()
      .Set("match", Json::Object()
                        .Set("id", 1)
                        .Set("completed", 1)
                        .Set("entries", std::move(entries))
                        .Set("script", script))
      .Set("show_match_type", Json::Object().Set("id", 1).Set("win_condition", winCondition))
      .Set("move_cards", std::move(cards))
      .Dump();
}

Ptr<Models::MatchReplay> ReadReplay(const std::string& replayJson, std::string& why) {
  Log::SetEchoToStderr(false);
  // Collects what the models log while building, so the reason for a failed build can be handed
  // back in why.
  LogCapture log;
  bool ok = false;
  auto replay = Models::ParseModel<Models::MatchReplay>(replayJson, &ok);
  // A successful parse is not enough, since parts may still be null; the ones tested here are
  // dereferenced later without another look.
  if (ok && replay && replay->match && replay->match->script && replay->showMatchType) return replay;
  why = "the replay does not build:";
  for (const auto& m : log.Messages(LogLevel::Error)) why += " " + m;
  if (ok) why += " (a part is missing)";
  return nullptr;
}

namespace {

// Walks a script once, keeping who is still in the ring and each wrestler's health.
class Walk {
 public:
  explicit Walk(const Models::MatchReplay& replay) : replay_(replay) {}

  // Registers the entrants and the listed cards first, because the step rules look both up, then
  // takes the steps in order and stops at the first complaint.
  std::string Run() {
    const Models::Match& match = *replay_.match;
    wc_ = replay_.showMatchType->winCondition;
    if (!match.entries) return "no entries";
    for (const auto& e : *match.entries) {
      if (!e || !e->wrestler) return "an entry without a wrestler";
      // Each wrestler starts with 200 health. emplace refuses a key that is there already, which
      // is how a double entry is noticed.
      if (!health_.emplace(e->wrestler->id, 200.0).second) return "wrestler " + Id(e->wrestler->id) + " entered twice";
    }
    for (const auto& c : *replay_.moveCards) {
      if (!c) return "a null move card";
      if (!cards_.insert(c->id).second) return "move card " + Id(c->id) + " listed twice";
    }
    const auto& script = *match.script;
    if (script.size() < 2) return "a script of " + std::to_string(script.size()) + " steps";
    for (size_t i = 0; i < script.size(); ++i) {
      if (!script[i]) return At(i) + "a null step";
      std::string broken = StepRule(script, i);
      if (!broken.empty()) return At(i) + broken;
    }
    // MoveRule has already refused moves that are not listed, so what this finds is a card that is
    // listed but never played.
    if (named_ != cards_) return "the replay's move cards are not exactly those the script names";
    return "";
  }

 private:
  static std::string Id(int64_t id) { return std::to_string(id); }
  static std::string At(size_t i) { return "step " + std::to_string(i) + ": "; }

  // Entrants are never taken out of health_, not even when they leave the ring, so its keys remain
  // the full list.
  bool Entrant(int32_t id) const { return health_.count(id) != 0; }
  // Holds because left_ takes only ids that Present has accepted: four entrants with one out
  // leaves 3.
  int Remaining() const { return static_cast<int>(health_.size() - left_.size()); }

  // The wrestler is an entrant still in the ring.
  std::string Present(int32_t id, const char* role) const {
    if (!Entrant(id)) return std::string(role) + " " + Id(id) + " is not an entrant";
    if (left_.count(id)) return std::string(role) + " " + Id(id) + " has left the ring";
    return "";
  }

  std::string Two(const Models::MatchScriptItem& s) const {
    std::string broken = Present(s.fromWrestler, "from_wrestler");
    if (broken.empty()) broken = Present(s.toWrestler, "to_wrestler");
    return broken;
  }

  // A step without a ruiner passes. Otherwise the ruiner must be a third wrestler still in the
  // ring, and the attempt it breaks up must have failed.
  std::string Ruin(const Models::MatchScriptItem& s, bool succeeded) const {
    if (!s.ruinWrestler) return "";
    std::string broken = Present(*s.ruinWrestler, "ruin_wrestler");
    if (!broken.empty()) return broken;
    if (*s.ruinWrestler == s.fromWrestler || *s.ruinWrestler == s.toWrestler) return "ruin_wrestler is one of the two";
    // Matters for escapes, which name one wrestler twice: in a match of two the opponent is not
    // one of the named, yet there is no third wrestler to step in.
    if (Remaining() < 3) return "ruin_wrestler with only " + std::to_string(Remaining()) + " in the ring";
    if (succeeded) return "a broken-up attempt succeeds";
    return "";
  }

  // What must follow a step that ends the match for `winner`.
  static std::string EndsFor(const std::vector<Ptr<Models::MatchScriptItem>>& script, size_t i, int32_t winner) {
    // The next step is tested for null here because Run only tests each step when it gets there.
    if (i + 1 >= script.size() || !script[i + 1] || script[i + 1]->type != "end_match")
      return "the deciding step is not followed by end_match";
    if (script[i + 1]->winner != winner) return "end_match does not name " + Id(winner);
    return "";
  }

  std::string StepRule(const std::vector<Ptr<Models::MatchScriptItem>>& script, size_t i) {
    const Models::MatchScriptItem& s = *script[i];
    const bool last = i + 1 == script.size();
    // One comparison covers both faults: a first step of another type, and a start_match further
    // on.
    if ((i == 0) != (s.type == "start_match")) return i == 0 ? "the script does not start with start_match" : "a second start_match";
    // Together with the rule above and the minimum of two steps, this means end_match always has a
    // step before it, which EndRule relies on.
    if (last != (s.type == "end_match")) return last ? "the script does not end with end_match" : "end_match before the end";
    if (s.type == "start_match") {
      elimination_ = s.isElimination;
      if (elimination_ != (wc_ == 2)) return "isElimination is not set exactly for win condition 2";
      return "";
    }
    if (s.type == "move" || s.type == "gimmick_move") return MoveRule(script, i);
    if (s.type == "pin") {
      if (wc_ == 2 || wc_ == 4 || wc_ == 5) return "a pin under win condition " + std::to_string(wc_);
      std::string broken = Two(s);
      if (broken.empty() && s.fromWrestler == s.toWrestler) broken = "a wrestler pins itself";
      if (broken.empty()) broken = Ruin(s, s.pinned);
      // Returns the complaint if there is one, or the empty text for a pin that failed, after
      // which the match goes on.
      if (!broken.empty() || !s.pinned) return broken;
      pinned_.insert(s.toWrestler);
      return EndsFor(script, i, s.fromWrestler);
    }
    if (s.type == "escape") {
      if (wc_ != 5) return "an escape under win condition " + std::to_string(wc_);
      // An escape has no opponent, so both fields must hold the same wrestler.
      if (s.fromWrestler != s.toWrestler) return "an escape names two wrestlers";
      std::string broken = Present(s.fromWrestler, "the escaping wrestler");
      if (broken.empty()) broken = Ruin(s, s.escaped);
      if (!broken.empty() || !s.escaped) return broken;
      left_.insert(s.fromWrestler);
      escaped_ = s.fromWrestler;
      return EndsFor(script, i, s.fromWrestler);
    }
    if (s.type == "elimination") {
      if (wc_ != 2) return "an elimination under win condition " + std::to_string(wc_);
      std::string broken = Two(s);
      if (broken.empty() && s.fromWrestler == s.toWrestler) broken = "a wrestler eliminates itself";
      // A failed elimination changes nothing. A successful one need not end the match, so EndsFor
      // is not asked; EndRule counts who remains instead.
      if (broken.empty() && s.isOut) left_.insert(s.toWrestler);
      return broken;
    }
    if (s.type == "end_match") return EndRule(script, i);
    return "unknown step type \"" + s.type + "\"";
  }

  std::string MoveRule(const std::vector<Ptr<Models::MatchScriptItem>>& script, size_t i) {
    const Models::MatchScriptItem& s = *script[i];
    // Must come before health_ is indexed below, since operator[] would add an unknown id as a new
    // entrant.
    std::string broken = Two(s);
    if (!broken.empty()) return broken;
    if (s.fromWrestler == s.toWrestler) return "a wrestler hits itself";
    // These fields are optional and are dereferenced from here on, so they must be present first.
    if (!s.damage || !s.toWrestlerHealth || !s.fromWrestlerMom || !s.toWrestlerMom)
      return "a move without damage, health or momentum";
    if (s.type == "move") {
      if (s.moveCardID < 1 || s.moveCardID > PictureCounts::kMoves) return "move card " + Id(s.moveCardID) + " has no picture";
      if (!cards_.count(s.moveCardID)) return "move card " + Id(s.moveCardID) + " is not listed";
      // Remembered for the comparison with the listed cards at the end of Run; weapons have their
      // own numbers and are not part of it.
      named_.insert(s.moveCardID);
    } else if (s.gimmickMoveCardID < 1 || s.gimmickMoveCardID > PictureCounts::kGimmicks) {
      return "gimmick " + Id(s.gimmickMoveCardID) + " has no picture";
    }
    if (*s.damage <= 0 || s.moveCardDamage < 0) return "a move without damage";
    if (*s.toWrestlerHealth < 0 || *s.toWrestlerHealth > 200) return "health out of 0..200";
    for (float m : {*s.fromWrestlerMom, *s.toWrestlerMom})
      if (m < 1 || m > 2) return "momentum out of 1..2";
    // Health only goes down, by the damage shown, from 200.
    double& health = health_[s.toWrestler];
    // Health stops at 0: 5 left and 12 damage must show 0, not -7.
    const double expected = std::max(0.0, health - *s.damage);
    if (std::fabs(expected - *s.toWrestlerHealth) > 0.05)
      return "health " + std::to_string(*s.toWrestlerHealth) + " after " + std::to_string(*s.damage) + " damage from " +
             std::to_string(health);
    // Goes on from the value the script shows, not the computed one, so small rounding differences
    // cannot add up over many hits.
    health = *s.toWrestlerHealth;
    // "submit" marks the hold that decides the match, and nothing else.
    if (s.submit) {
      // That leaves conditions 1 and 4 for a submission, and a weapon hit can never be one.
      if (s.type != "move" || wc_ == 2 || wc_ == 3 || wc_ == 5) return "a submission under win condition " + Id(wc_);
      return EndsFor(script, i, s.fromWrestler);
    }
    return "";
  }

  std::string EndRule(const std::vector<Ptr<Models::MatchScriptItem>>& script, size_t i) {
    const int32_t w = script[i]->winner;
    if (!Entrant(w)) return "the winner " + Id(w) + " is not an entrant";
    if (pinned_.count(w)) return "the winner was pinned";
    // The last step before the end has to be the deciding one, and it must belong to the named
    // winner.
    const Models::MatchScriptItem& before = *script[i - 1];
    const bool pinWin = before.type == "pin" && before.pinned && before.fromWrestler == w;
    const bool submissionWin = before.type == "move" && before.submit && before.fromWrestler == w;
    switch (wc_) {
      case 1:
        if (!pinWin && !submissionWin) return "neither a pin nor a submission decides it";
        break;
      case 2:
        // With one wrestler remaining and the winner not among those who left, the winner must be
        // that one.
        if (Remaining() != 1 || left_.count(w)) return "the battle ends with others still in the ring";
        break;
      case 3:
        if (!pinWin) return "a pinfall match not ended by the winner's pin";
        break;
      case 4:
        if (!submissionWin) return "a submission match not ended by the winner's hold";
        break;
      case 5:
        if (escaped_ != w || before.type != "escape") return "a cage match not ended by the winner's escape";
        break;
      default: return "unknown win condition";
    }
    // A cage match is exempt because its winner wins by leaving: the escape has put it into left_.
    if (wc_ != 5 && left_.count(w)) return "the winner has left the ring";
    return "";
  }

  // Held by reference, so the replay must outlive the walk.
  const Models::MatchReplay& replay_;
  int wc_ = 0;
  bool elimination_ = false;
  std::map<int32_t, double> health_;
  // Wrestlers out of the ring, wrestlers pinned, move cards the replay lists, and move cards the
  // script has played.
  std::set<int32_t> left_, pinned_, cards_, named_;
  int32_t escaped_ = 0;
};

}  // namespace

// Each call walks with a new object, so nothing is carried over from one script to the next.
std::string FirstBrokenRule(const Models::MatchReplay& replay) { return Walk(replay).Run(); }

}  // namespace SimCheck
