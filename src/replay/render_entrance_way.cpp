/*
 * Draws one entrant and lets the pending finish raise OnFinishedEntranceScreen, by time or by
 * skip. The caller sets wrestler before each Render, and a new Render replaces a wait still
 * running, so one component serves the entrants in turn.
 */
#include "replay/render_entrance_way.h"

#include "avatar/render_wrestler_avatar.h"
#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "platform/log.h"
#include "platform/text.h"
#include "replay/pending_finish.h"

void RenderEntranceWay::Render() {
  if (!wrestler) {
    SetShown(avatarGO, false);
    if (wrestlerName) wrestlerName->SetText("");
    Log::Warning("An entrance has no wrestler to show; the next one follows.");
    // Finishing through a zero wait rather than a direct Invoke lets this Render return before the
    // next entrant's Render begins.
    StartPendingFinish(*this, advanceMatch, OnFinishedEntranceScreen, 0);
    return;
  }
  if (wrestlerName) wrestlerName->SetText(wrestler->name);
  if (avatar) {
    avatar->wrestlerAvatar = wrestler->wrestlerAvatar;
    avatar->isChampion = wrestler->isChampion;
  }
  SetShown(avatarGO, true);
  if (avatar) avatar->Render();
  StartPendingFinish(*this, advanceMatch, OnFinishedEntranceScreen, kSeconds);
}

void RenderEntranceWay::SkipEntrance() { SkipPendingFinish(*this, advanceMatch, OnFinishedEntranceScreen); }

void RenderEntranceWay::Destroy() { GetView().Destroy(); }
