#pragma once
// OpenStandingsModal: opens the standings screen. The screen loads what it needs on its own.
#include "core/openers/opener.h"

class OpenStandingsModal : public Opener {
 public:
  Template standingsModal;

  void Open() override {
    if (!ResolveParent()) return;
    Clone(standingsModal);
  }
};
