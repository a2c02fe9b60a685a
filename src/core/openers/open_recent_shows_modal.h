#pragma once
// OpenRecentShowsModal: opens the recent shows and has it render.
#include "core/opened_screens.h"
#include "core/openers/opener.h"

class OpenRecentShowsModal : public Opener {
 public:
  Template recentShowsModal;

  void Open() override {
    if (!ResolveParent()) return;
    if (auto* screen = CloneScreen<RecentShowsModalBase>(recentShowsModal)) screen->Render();
  }
};
