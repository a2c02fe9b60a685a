/*
 * Draws one match row from the match it holds and passes that match, or its entrants, to the row's
 * listeners.
 */
#include "screens/shows/render_match_recap.h"

#include "core/view_helpers.h"
#include "models/match.h"

namespace {
constexpr int32_t kWorldTitle = 1, kBattleBelt = 2;
}  // namespace

void RenderMatchRecap::Render() {
  // Starting from all hidden lets the lines below only switch views on, so a second Render keeps
  // no icon of an earlier match.
  for (const Ref<View>* v : {&watchMatchBtn, &worldChamp, &battleBelt, &isMainEventIcon}) SetShown(*v, false);
  if (!match) return;
  // Only fought matches can be watched.
  if (match->completed == 1) SetShown(watchMatchBtn, true);
  if (matchTypeName && match->type) matchTypeName->SetText(match->type->name);
  if (match->isMainEvent == 1) SetShown(isMainEventIcon, true);
  if (match->championship == kBattleBelt) SetShown(battleBelt, true);
  if (match->championship == kWorldTitle) SetShown(worldChamp, true);
}

void RenderMatchRecap::WatchMatch() { OnWatchMatchSelectedEvent.Invoke(match); }

void RenderMatchRecap::SeeWrestlers() {
  if (match) OnSeeWrestlersSelectedEvent.Invoke(match->entries);
}
