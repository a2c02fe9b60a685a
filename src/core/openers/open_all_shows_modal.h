#pragma once
// OpenAllShowsModal: opens the all-shows screen. The screen loads what it needs on its own.
#include "core/openers/opener.h"

class OpenAllShowsModal : public Opener {
 public:
  Template allShowsModal;

  void Open() override {
    if (!ResolveParent()) return;
    Clone(allShowsModal);
  }
};
