#pragma once
// OpenCantAffordModal: opens the pop-up that says the player lacks the coins. The screen loads what it needs on its own.
#include "core/openers/opener.h"

class OpenCantAffordModal : public Opener {
 public:
  Template cantAffordModal;

  void Open() override {
    if (!ResolveParent()) return;
    Clone(cantAffordModal);
  }
};
