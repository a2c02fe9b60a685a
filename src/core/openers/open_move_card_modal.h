#pragma once
// OpenMoveCardModal: opens a wrestler's move-card deck. Unlike the other
// wrestler openers it does not check its wrestler: an unset one is passed on.
#include "core/opened_screens.h"
#include "core/openers/opener.h"

class OpenMoveCardModal : public Opener {
 public:
  Template moveCardModalTemplate;
  Ptr<Models::Wrestler> wrestler;

  void Open() override {
    if (!ResolveParent()) return;
    if (auto* screen = CloneScreen<MoveCardsComponentBase>(moveCardModalTemplate)) {
      screen->wrestler = wrestler;
      screen->Render();
    }
  }
};
