// The player's setup, its stepping through the script, the start and the end
// of a match. The move sequences and the pin, escape and elimination
// sequences are in the files beside this one.
#include "replay/render_match.h"

#include <algorithm>

#include "avatar/render_wrestler_avatar.h"
#include "avatar/render_wrestler_stats.h"
#include "core/view_helpers.h"
#include "models/card.h"
#include "models/show.h"
#include "models/wrestler.h"
#include "platform/layout_group.h"
#include "platform/log.h"
#include "platform/text.h"
#include "replay/message_panel_timer.h"
#include "replay/ring_parts.h"

using Models::MatchScriptItem;

// --- setup ------------------------------------------------------------------

void RenderMatch::Render() {
  if (!matchReplay) return;
  // One script plays at a time on one ring.
  StopAllSequences();
  // SetupAvatars shows the views it fills but hides none, so figures of an earlier match have to
  // go here.
  HideAllWrestlers();
  SetShown(startTextWrap, true);

  // Emptied before SetupAvatars and SetupMoveCards, which take an id already present for a
  // duplicate: a leftover entry would keep this match's wrestler or card out.
  wrestlersDictionary = {};
  moveCardDictionary = {};
  matchScriptCurrentIndex = 0;
  const Ptr<Models::Match>& match = matchReplay->match;
  matchScript = match ? match->script : nullptr;
  if (!match) {
    Log::Warning("The match replay holds no match; the ring closes after a pause.");
    script_ = StartSequence(FinishWithoutWinner());
    return;
  }

  const size_t entrants = match->entries ? match->entries->size() : 0;
  if (wrestlersContentBox) {
    View& box = wrestlersContentBox->GetView();
    // Two figures share a column, so 4 entrants give 2 * 632 + 100 = 1364.
    float width = static_cast<float>(entrants / 2) * kColumnWidth + kContentMargin;
    Rect parent = box.Parent() ? box.Parent()->worldRect : Rect{};
    box.rect.SetSize(Axis::Horizontal, width, parent);
  }
  SetShown(wrestlersWrap, true);
  // Called with false as well, so a front left showing by an earlier match is hidden.
  SetShown(cageFront, match->type && match->type->gimmickMatchTypeID == 2);
  SetupRingBG();
  SetupAvatars();
  SetupMoveCards();
  if (!matchScript || matchScript->empty())
    Log::Warning("Match " + std::to_string(match->id) + " has no script; the ring closes after a pause.");
  // Comes last, because the steps look up wrestlers and cards by id in the maps filled above. A
  // missing or empty script takes this path too and ends in FinishWithoutWinner.
  NextMatchScriptItem();
}

void RenderMatch::HideAllWrestlers() {
  for (const Ref<View>& v : wrestlerObjects) SetShown(v, false);
}

void RenderMatch::HideAllRingBG() {
  for (const Ref<View>& v : ringBGs) SetShown(v, false);
}

void RenderMatch::SetupRingBG() {
  HideAllRingBG();
  const Ptr<Models::Match>& match = matchReplay->match;
  const Models::Show* show = match && match->showCard ? match->showCard->show.get() : nullptr;
  if (!show) {
    Log::Warning("The match has no show, so no ring background is shown.");
    return;
  }
  int32_t id = show->showBGID;
  // Ids count from 1: with 4 backgrounds, ids 1 to 4 pass and id 4 picks element 3.
  if (id < 1 || static_cast<size_t>(id) > ringBGs.size()) {
    Log::Warning("Ring background " + std::to_string(id) + " is not in the ring; none is shown.");
    return;
  }
  SetShown(ringBGs[static_cast<size_t>(id) - 1], true);
}

void RenderMatch::SetupAvatars() {
  const Array<Models::MatchEntry>& entries = matchReplay->match->entries;
  if (!entries) return;
  if (entries->size() > wrestlerObjects.size())
    Log::Warning("The match has " + std::to_string(entries->size()) + " entrants but the ring only " +
                 std::to_string(wrestlerObjects.size()) + " wrestler views; the others are left out.");
  // With 6 entrants and 4 views, the loop covers entrants 0 to 3.
  const size_t shown = std::min(entries->size(), wrestlerObjects.size());
  // Entrant i keeps view i even when an earlier entrant is left out, so a gap stays in the row and
  // findIndex matches the position in the entry list.
  for (size_t i = 0; i < shown; ++i) {
    const Ptr<Models::MatchEntry>& entry = (*entries)[i];
    const Ptr<Models::Wrestler> w = entry ? entry->wrestler : nullptr;
    if (!w) {
      Log::Warning("Entrant " + std::to_string(i + 1) + " of the match has no wrestler and is left out.");
      continue;
    }
    // Tested before the view is touched, so the second entrant's view stays hidden as Render left
    // it.
    if (wrestlersDictionary.count(w->id)) {
      Log::Warning("Two entrants of the match are wrestler " + std::to_string(w->id) +
                   "; the script's steps go to the first.");
      continue;
    }
    const Ref<View>& v = wrestlerObjects[i];
    if (RenderWrestlerAvatar* avatar = RingParts::Avatar(v)) {
      avatar->wrestlerAvatar = w->wrestlerAvatar;
      SetShown(v, true);
      avatar->Render();
    } else {
      // A view without an avatar is still shown, for the name and bars set below.
      SetShown(v, true);
    }
    // These values are written into the replay's own wrestler object, so they are reset here for
    // each showing: health 200 with a full bar, momentum 0.
    w->health = static_cast<float>(maxHealth);
    w->momentum = 0.f;
    // ViewOf uses this index later to get from the wrestler back to its view.
    w->findIndex = static_cast<int32_t>(i);
    RingParts::SetFill(v, RingParts::kHPBar, 1.f);
    RingParts::SetText(v, RingParts::kName, w->name);
    if (RenderWrestlerStats* stats = RingParts::Stats(v)) {
      stats->wrestlerStats = w->wrestlerStats;
      stats->Render();
    }
    wrestlersDictionary[w->id] = w;
  }
}

void RenderMatch::SetupMoveCards() {
  if (!matchReplay->moveCards) return;
  for (const Ptr<Models::MoveCard>& card : *matchReplay->moveCards) {
    if (!card) continue;
    // emplace leaves an existing entry alone and returns false, which is how the first card wins.
    if (!moveCardDictionary.emplace(card->id, card).second)
      Log::Warning("The replay lists move card " + std::to_string(card->id) + " twice; the first is used.");
  }
}

// --- stepping ---------------------------------------------------------------

Sequence RenderMatch::NoSteps() { co_return; }

// Does not reset the index itself; Render sets it to 0 and stops the earlier sequences before it
// calls this.
void RenderMatch::NextMatchScriptItem() { script_ = StartSequence(PlayScript()); }

// The script as one sequence: each step's own sequence, then the standard
// pause, until "end_match" or the end of the script. Awaiting the steps in
// turn (rather than each starting the next) keeps their times exact: every
// wait counts from the moment the previous one was due.
Sequence RenderMatch::PlayScript() {
  for (;;) {
    const size_t index = static_cast<size_t>(matchScriptCurrentIndex);
    if (!matchScript || index >= matchScript->size()) {
      // Render has already warned about a missing or empty script, so only one that ran out after
      // some steps is reported here.
      if (matchScript && !matchScript->empty())
        Log::Warning("The match script ends without \"end_match\"; the ring closes after a pause.");
      co_await FinishWithoutWinner();
      co_return;
    }
    // Kept in a local Ptr across the awaits below, because the step handler receives the item by
    // reference.
    const Ptr<MatchScriptItem> item = (*matchScript)[index];
    if (!item) {
      // Goes on to the pause at the end of the loop, which moves the index; skipping that pause
      // would read this same slot forever.
      Log::Warning("Match script step " + std::to_string(index + 1) + " is empty and is skipped.");
    } else if (item->type == "end_match") {
      SetShown(wrestlersWrap, false);
      // With a winner on screen the script stops without raising the finish, which is left to
      // TriggerEndOfMatch. Without one there is no winner screen to leave, so the finish is raised
      // after a pause.
      if (EndMatch(*item)) co_return;
      co_await FinishWithoutWinner();
      co_return;
    } else {
      Sequence step = PlayStep(*item);
      co_await step;
    }
    co_await WaitToForNextScript();
  }
}

// The handlers in the order the step types are compared; "end_match" is
// played by the script itself, any other type shows nothing.
Sequence RenderMatch::PlayStep(const MatchScriptItem& item) {
  using Handler = Sequence (RenderMatch::*)(const MatchScriptItem&);
  static const struct {
    const char* type;
    Handler handler;
  } kHandlers[] = {
      {"start_match", &RenderMatch::StartMatchSetup}, {"move", &RenderMatch::ApplyMoveCard},
      {"gimmick_move", &RenderMatch::ApplyGimmickMoveCard}, {"pin", &RenderMatch::CallPin},
      {"escape", &RenderMatch::CallEscape},           {"elimination", &RenderMatch::CallElimination},
  };
  // Whole strings are compared, so "move" does not match "gimmick_move". This function is no
  // coroutine itself: it returns the chosen handler's sequence for PlayScript to await.
  for (const auto& h : kHandlers)
    if (item.type == h.type) return (this->*h.handler)(item);
  // An empty sequence lets PlayScript await an unknown type like the others, leaving just the
  // pause.
  return NoSteps();
}

Sequence RenderMatch::WaitToForNextScript() {
  co_await Wait(kPauseSeconds);
  // Moved after the wait, so CurrentIndex still gives the step just played during its pause.
  ++matchScriptCurrentIndex;
}

// Ends the showing when there is no match, when the script is missing or runs out, and when the
// winner is unknown.
Sequence RenderMatch::FinishWithoutWinner() {
  co_await Wait(kPauseSeconds);
  OnFinishedMatchReplay.Invoke();
}

// --- start and end ----------------------------------------------------------

Sequence RenderMatch::StartMatchSetup(const MatchScriptItem& item) {
  isElimination = item.isElimination;
  // Started beside the script and not awaited: its 0.5 s run together with the step's own 0.5 s
  // pause, so the start text closes about when the next step begins. Awaiting it would double the
  // delay.
  StartSequence(CloseMatchStart());
  return NoSteps();
}

Sequence RenderMatch::CloseMatchStart() {
  co_await Wait(kPauseSeconds);
  SetShown(startTextWrap, false);
}

bool RenderMatch::EndMatch(const MatchScriptItem& item) {
  auto found = wrestlersDictionary.find(item.winner);
  // Leaves before the winner screen is touched, so a failed lookup shows nothing of it.
  if (found == wrestlersDictionary.end()) {
    Warn(item, "names winner " + std::to_string(item.winner) + ", who is not in the ring; no winner is shown");
    return false;
  }
  const Models::Wrestler& winner = *found->second;
  if (RenderWrestlerAvatar* avatar = RingParts::Avatar(winnerScreen)) {
    avatar->wrestlerAvatar = winner.wrestlerAvatar;
    avatar->Render();
  }
  RingParts::Show(winnerScreen, RingParts::kAvatar, true);
  SetShown(winnerScreen, true);
  RingParts::SetText(winnerScreen, RingParts::kWinnerName, winner.name);
  return true;
}

void RenderMatch::TriggerEndOfMatch() {
  SetShown(winnerScreen, false);
  // Raised last, because the scene answers this event by closing the viewer.
  OnFinishedMatchReplay.Invoke();
}

void RenderMatch::Destroy() { GetView().Destroy(); }

// --- shared by the sequences ------------------------------------------------

Ptr<Models::Wrestler> RenderMatch::WrestlerById(int32_t id) const {
  auto found = wrestlersDictionary.find(id);
  return found == wrestlersDictionary.end() ? nullptr : found->second;
}

Ref<View> RenderMatch::ViewOf(const Models::Wrestler& wrestler) const {
  size_t i = static_cast<size_t>(wrestler.findIndex);
  // The sign is tested on findIndex itself, since -1 cast to size_t becomes a huge number. An
  // index outside the views gives an empty Ref.
  return wrestler.findIndex >= 0 && i < wrestlerObjects.size() ? wrestlerObjects[i] : Ref<View>();
}

bool RenderMatch::Lookup(const MatchScriptItem& item, int32_t id, Ptr<Models::Wrestler>& wrestler, Ref<View>& view) {
  wrestler = WrestlerById(id);
  if (wrestler) view = ViewOf(*wrestler);
  // A wrestler without a view fails like an unknown id, so a caller that gets true has both.
  if (wrestler && view) return true;
  Warn(item, "names wrestler " + std::to_string(id) + ", who is not in the ring; the step is skipped");
  return false;
}

bool RenderMatch::LookupPair(const MatchScriptItem& item, Pair& pair) {
  // The && stops at the first failure, so a step naming two unknown wrestlers still gives one
  // warning.
  return Lookup(item, item.fromWrestler, pair.attacker, pair.attackView) &&
         Lookup(item, item.toWrestler, pair.defender, pair.defenderView);
}

void RenderMatch::Warn(const MatchScriptItem& item, const std::string& problem) const {
  // The log counts steps from 1, so index 0 is reported as step 1.
  Log::Warning("Match script step " + std::to_string(matchScriptCurrentIndex + 1) + " (\"" + item.type + "\") " +
               problem + ".");
}

void RenderMatch::ShowMessage(const std::string& message) {
  // Set before the panel is shown, so it does not open on the previous message.
  if (eliminationText) eliminationText->SetText(message);
  SetShown(eliminationTextWrap, true);
}

void RenderMatch::HideMessage() { SetShown(eliminationTextWrap, false); }

void RenderMatch::HideEliminationText() {
  // An inactive timer is passed over for the player. A wait on the player also ends when Render
  // stops its sequences, while one on the timer runs on.
  if (messagePanelTimer && messagePanelTimer->IsActive())
    messagePanelTimer->HideAfter(eliminationTextWrap, kPhaseSeconds);
  else
    StartSequence(HidePanelLater(eliminationTextWrap, kPhaseSeconds));
}
