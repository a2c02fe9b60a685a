#pragma once
// OpenWrestlerProfile: opens a wrestler's profile and reports through its own
// OnClosedProfileEvent when that profile closes.
#include "core/opened_screens.h"
#include "core/openers/opener.h"

class OpenWrestlerProfile : public Opener {
 public:
  Template wrestlerProfileTemplate;
  Ptr<Models::Wrestler> wrestler;
  ClosedProfileEvent OnClosedProfileEvent;

  void Open() override {
    if (!ResolveParent() || !RequireWrestler(wrestler)) return;
    if (auto* screen = CloneScreen<WrestlerProfileComponentBase>(wrestlerProfileTemplate)) {
      screen->wrestler = wrestler;
      screen->OnClosedProfileEvent.AddListener(*this, [this] { ClosedProfile(); });
      screen->Render();
    }
  }
  void ClosedProfile() { OnClosedProfileEvent.Invoke(); }
};
