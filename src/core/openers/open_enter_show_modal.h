#pragma once
// OpenEnterShowModal: opens show entry for a wrestler and passes the entry it
// reports on through its own OnEnterShowEvent.
#include "core/opened_screens.h"
#include "core/openers/opener.h"

class OpenEnterShowModal : public Opener {
 public:
  Template enterShowTemplate;
  Ptr<Models::Wrestler> wrestler;
  EnterShowEvent OnEnterShowEvent;

  void Open() override {
    if (!ResolveParent() || !RequireWrestler(wrestler)) return;
    if (auto* screen = CloneScreen<EnterShowModalBase>(enterShowTemplate)) {
      screen->wrestler = wrestler;
      screen->OnEnterShowEvent.AddListener(*this, [this](Ptr<Models::ShowEntry> entry) { EnterShow(entry); });
    }
  }
  void EnterShow(Ptr<Models::ShowEntry> entry) { OnEnterShowEvent.Invoke(entry); }
};
