/*
 * An unset container or wrestler ends Open before anything is cloned; otherwise the wrestler is
 * assigned first, so Render runs with it in place.
 */
#pragma once
// OpenMatchResultsModal: opens a wrestler's match results.
#include "core/opened_screens.h"
#include "core/openers/opener.h"

class OpenMatchResultsModal : public Opener {
 public:
  Template matchResultsModalTemplate;
  Ptr<Models::Wrestler> wrestler;

  void Open() override {
    if (!ResolveParent() || !RequireWrestler(wrestler)) return;
    if (auto* screen = CloneScreen<MatchResultsModalBase>(matchResultsModalTemplate)) {
      screen->wrestler = wrestler;
      screen->Render();
    }
  }
};
