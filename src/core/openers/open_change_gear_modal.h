/*
 * Clones the gear template only once a container and a wrestler are both present, then assigns the
 * wrestler before calling Render on the screen.
 */
#pragma once
// OpenChangeGearModal: opens a wrestler's ring-gear screen.
#include "core/opened_screens.h"
#include "core/openers/opener.h"

class OpenChangeGearModal : public Opener {
 public:
  Template changeGearModalTemplate;
  Ptr<Models::Wrestler> wrestler;

  void Open() override {
    if (!ResolveParent() || !RequireWrestler(wrestler)) return;
    if (auto* screen = CloneScreen<ChangeGearComponentBase>(changeGearModalTemplate)) {
      screen->wrestler = wrestler;
      screen->Render();
    }
  }
};
