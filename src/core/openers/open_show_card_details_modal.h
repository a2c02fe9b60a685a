#pragma once
// OpenShowCardDetailsModal: opens the details of a show card by id.
#include <cstdint>

#include "core/opened_screens.h"
#include "core/openers/opener.h"

class OpenShowCardDetailsModal : public Opener {
 public:
  Template showCardDetailsTemplate;
  int32_t showCardID = 0;

  void Open() override {
    if (!ResolveParent()) return;
    if (auto* screen = CloneScreen<ShowCardDetailsComponentBase>(showCardDetailsTemplate)) {
      screen->showCardID = showCardID;
      screen->Render();
    }
  }
};
