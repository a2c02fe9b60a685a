/*
 * Puts one match of a replay on the screen and then waits before telling the viewer to go on.
 * Render() works from the matchReplay set beforehand, fills in the texts, figures and picture, and
 * ends in StartWait() even when there is no match. The wait and the skip share the handle
 * advanceMatch and the same event. The views are reused from match to match, so names are hidden
 * and figures rescaled before new ones are drawn.
 */
#include "replay/render_match_screen.h"

#include "avatar/render_wrestler_avatar.h"
#include "core/view_helpers.h"
#include "models/match.h"
#include "models/show.h"
#include "models/wrestler.h"
#include "platform/log.h"
#include "platform/text.h"
#include "replay/pending_finish.h"
#include "replay/render_show_image.h"
#include "replay/win_condition_text.h"

namespace {
void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
void ShowText(const Ref<Text>& text, bool shown) {
  if (text) text->GetView().SetActive(shown);
}
}  // namespace

Ptr<Models::Wrestler> RenderMatchScreen::getMatchEntryWrestler(int index) const {
  if (!matchReplay || !matchReplay->match || index < 0) return nullptr;
  const Array<Models::MatchEntry>& entries = matchReplay->match->entries;
  // With two entries, index 2 fails this test and gives null. An entry in range may still lack its
  // wrestler, so callers check the result too.
  if (!entries || static_cast<size_t>(index) >= entries->size()) return nullptr;
  const Ptr<Models::MatchEntry>& entry = (*entries)[static_cast<size_t>(index)];
  return entry ? entry->wrestler : nullptr;
}

void RenderMatchScreen::Render() {
  // Only WriteNames() shows the names again, and only for two entrants. Without this, a match of
  // three would keep the names of the pair before it.
  ShowText(wrestlerName1, false);
  ShowText(wrestlerName2, false);
  if (!matchReplay || !matchReplay->match) {
    for (const Ref<View>& slot : avatars) SetShown(slot, false);
    Log::Warning("The match screen has no match to show; it goes straight on.");
    StartWait(0);
    return;
  }
  const Models::Match& match = *matchReplay->match;
  const size_t entrants = match.entries ? match.entries->size() : 0;
  const Models::ShowMatchType* slot = matchReplay->showMatchType.get();
  // A missing slot or match type empties the text, so the previous match's type does not linger.
  SetText(matchTypeText, slot && slot->matchType ? slot->matchType->name : std::string());

  ShowFigures(entrants);

  // An unknown win condition leaves the rule of the match shown before.
  if (slot)
    if (const char* rule = WinConditionText(slot->winCondition)) SetText(winConditionText, rule);

  if (renderShowImage) {
    const Models::ShowCard* card = match.showCard.get();
    if (card && card->show) {
      renderShowImage->showID = card->show->id;
      renderShowImage->Render();
    } else {
      renderShowImage->DisableAll();
    }
  }
  WriteNames(entrants);
  StartWait(kSeconds);
}

void RenderMatchScreen::ShowFigures(size_t entrants) {
  // Slots this match does not use are hidden, the others back at their made size.
  const bool fits = entrants <= kMostFigures;
  for (size_t i = 0; i < avatars.size(); ++i) {
    const Ref<View>& slot = avatars[i];
    if (!slot) continue;
    // A slot enlarged for a pair would otherwise stay at 1.5 in the next, larger match.
    slot->scale = {1, 1};
    // With seven entrants nothing fits and all slots are hidden; with three, slots 0 to 2 are left
    // for the loop below to decide.
    if (!fits || i >= entrants) slot->SetActive(false);
  }
  if (!fits) return;
  for (size_t i = 0; i < avatars.size() && i < entrants; ++i) {
    const Ref<View>& slot = avatars[i];
    if (!slot) continue;
    Ptr<Models::Wrestler> wrestler = getMatchEntryWrestler(static_cast<int>(i));
    auto* figure = slot->GetComponent<RenderWrestlerAvatar>();
    if (!wrestler || !figure) {
      // An entry without its wrestler has no figure to stand in its place.
      slot->SetActive(false);
      continue;
    }
    figure->wrestlerAvatar = wrestler->wrestlerAvatar;
    figure->isChampion = wrestler->isChampion;
    if (entrants == 2) slot->scale = {kPairScale, kPairScale};
    slot->SetActive(true);
    figure->Render();
  }
}

void RenderMatchScreen::WriteNames(size_t entrants) {
  if (entrants != 2) return;
  Ptr<Models::Wrestler> first = getMatchEntryWrestler(0), second = getMatchEntryWrestler(1);
  SetText(wrestlerName1, first ? first->name : std::string());
  SetText(wrestlerName2, second ? second->name : std::string());
  ShowText(wrestlerName1, true);
  ShowText(wrestlerName2, true);
}

void RenderMatchScreen::StartWait(double seconds) {
  StartPendingFinish(*this, advanceMatch, OnFinishedMatchScreen, seconds);
}

void RenderMatchScreen::SkipMatchScreen() { SkipPendingFinish(*this, advanceMatch, OnFinishedMatchScreen); }

void RenderMatchScreen::Destroy() { GetView().Destroy(); }
