#pragma once
// OpenManageCardsModal: opens the card collection and has it render.
#include "core/opened_screens.h"
#include "core/openers/opener.h"

class OpenManageCardsModal : public Opener {
 public:
  Template manageCardsModal;

  void Open() override {
    if (!ResolveParent()) return;
    if (auto* screen = CloneScreen<ManageMoveCardsComponentBase>(manageCardsModal)) screen->Render();
  }
};
