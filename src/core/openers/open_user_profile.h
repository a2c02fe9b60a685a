#pragma once
// OpenUserProfile: opens the player's own profile and has it render.
#include "core/opened_screens.h"
#include "core/openers/opener.h"

class OpenUserProfile : public Opener {
 public:
  Template userProfileTemplate;

  void Open() override {
    if (!ResolveParent()) return;
    if (auto* screen = CloneScreen<UserProfileComponentBase>(userProfileTemplate)) screen->Render();
  }
};
