/*
 * Needs only a container: show is handed to the clone unchecked, so an unset one reaches the
 * screen too, and Render follows.
 */
#pragma once
// OpenShowMatchTypesModal: opens the match types of a show.
#include "core/opened_screens.h"
#include "core/openers/opener.h"

class OpenShowMatchTypesModal : public Opener {
 public:
  Template showMatchTypesModalTemplate;
  Ptr<Models::Show> show;

  void Open() override {
    if (!ResolveParent()) return;
    if (auto* screen = CloneScreen<ShowMatchTypesComponentBase>(showMatchTypesModalTemplate)) {
      screen->show = show;
      screen->Render();
    }
  }
};
