#pragma once
// OpenCutAPromoModal: opens the promo-cutting screen. The screen loads what it needs on its own.
#include "core/openers/opener.h"

class OpenCutAPromoModal : public Opener {
 public:
  Template cutAPromoModal;

  void Open() override {
    if (!ResolveParent()) return;
    Clone(cutAPromoModal);
  }
};
