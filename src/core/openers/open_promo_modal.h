#pragma once
// OpenPromoModal: opens a stored promo; with promoID 0 the pop-up opens
// without loading any promo.
#include <cstdint>

#include "core/opened_screens.h"
#include "core/openers/opener.h"

class OpenPromoModal : public Opener {
 public:
  Template promoTemplate;
  int32_t promoID = 0;

  void Open() override {
    if (!ResolveParent()) return;
    if (auto* screen = CloneScreen<PromoModalBase>(promoTemplate)) {
      screen->promoID = promoID;
      if (promoID != 0) screen->AttemptGetPromo();
    }
  }
};
