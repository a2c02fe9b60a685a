#pragma once
// OpenNameWrestlerModal: opens the naming pop-up for a wrestler and passes the
// new name on through its own OnWrestlerNamedEvent.
#include "core/opened_screens.h"
#include "core/openers/opener.h"

class OpenNameWrestlerModal : public Opener {
 public:
  Template nameWrestlerModalTemplate;
  Ptr<Models::Wrestler> wrestler;
  WrestlerNamedEvent OnWrestlerNamedEvent;

  void Open() override {
    if (!ResolveParent() || !RequireWrestler(wrestler)) return;
    if (auto* screen = CloneScreen<NameWrestlerModalBase>(nameWrestlerModalTemplate)) {
      screen->wrestler = wrestler;
      screen->OnWrestlerNamedEvent.AddListener(*this, [this](std::string name) { WrestlerNamed(name); });
    }
  }
  void WrestlerNamed(const std::string& name) { OnWrestlerNamedEvent.Invoke(name); }
};
