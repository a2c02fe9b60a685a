#pragma once
// OpenHireWrestlerComponent: opens the hiring screen. Its OnHiredWrestlerEvent
// is raised with true when the screen reports a hire; a false report is not
// passed on.
#include "core/opened_screens.h"
#include "core/openers/opener.h"

class OpenHireWrestlerComponent : public Opener {
 public:
  Template hireWrestlerTemplate;
  HiredWrestlerEvent OnHiredWrestlerEvent;

  void Open() override {
    if (!ResolveParent()) return;
    if (auto* screen = CloneScreen<HireWrestlerComponentBase>(hireWrestlerTemplate))
      screen->OnHiredWrestlerEvent.AddListener(*this, [this](bool hired) { HiredWrestler(hired); });
  }
  void HiredWrestler(bool hired) {
    if (hired) OnHiredWrestlerEvent.Invoke(true);
  }
};
