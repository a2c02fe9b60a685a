#pragma once
// What the shell, the tab bar and the openers hand to the screens they clone.
// The screens themselves live in higher layers (screens/, replay/); each one
// derives from its base here, so an opener can set the screen's inputs, add
// its listeners and run its first step without knowing the screen's code. A
// clone without such a component (a frame whose screen has not been written
// yet) is placed and left as it is.
#include <cstdint>

#include "core/events.h"
#include "platform/component.h"

// Screens that draw themselves once their inputs are set.
class RenderedScreen : public Component {
 public:
  virtual void Render() = 0;
};

class ChangeGearComponentBase : public RenderedScreen {
 public:
  Ptr<Models::Wrestler> wrestler;
};

class MatchResultsModalBase : public RenderedScreen {
 public:
  Ptr<Models::Wrestler> wrestler;
};

class MoveCardsComponentBase : public RenderedScreen {
 public:
  Ptr<Models::Wrestler> wrestler;
};

class ManageMoveCardsComponentBase : public RenderedScreen {};
class RecentShowsModalBase : public RenderedScreen {};
class UserProfileComponentBase : public RenderedScreen {};

class ShowCardDetailsComponentBase : public RenderedScreen {
 public:
  int32_t showCardID = 0;
};

class ShowMatchTypesComponentBase : public RenderedScreen {
 public:
  Ptr<Models::Show> show;
};

class WrestlerProfileComponentBase : public RenderedScreen {
 public:
  Ptr<Models::Wrestler> wrestler;
  ClosedProfileEvent OnClosedProfileEvent;
};

class EnterShowModalBase : public Component {
 public:
  Ptr<Models::Wrestler> wrestler;
  EnterShowEvent OnEnterShowEvent;
};

class NameWrestlerModalBase : public Component {
 public:
  Ptr<Models::Wrestler> wrestler;
  WrestlerNamedEvent OnWrestlerNamedEvent;
};

class HireWrestlerComponentBase : public Component {
 public:
  HiredWrestlerEvent OnHiredWrestlerEvent;
};

class PromoModalBase : public Component {
 public:
  int32_t promoID = 0;
  virtual void AttemptGetPromo() = 0;
};

// The inbox, opened by the shell (header button, banner tap).
class InboxComponentBase : public Component {
 public:
  virtual void AttemptGetMyNews() = 0;
};

// The tab screens that the tab bar starts after cloning them (the roster tab
// loads on its own).
class TrainComponentBase : public RenderedScreen {};
class CommunityComponentBase : public RenderedScreen {};
class StoreComponentBase : public Component {
 public:
  virtual void AttemptGetGearPacks() = 0;
};

// The match viewer that the shell shows for a match id.
class MatchViewerBase : public Component {
 public:
  int32_t matchID = 0;
  virtual void AttemptGetMatchDetails() = 0;
};
