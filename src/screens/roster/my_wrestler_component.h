#pragma once
// MyWrestlerComponent: one row of the roster: the wrestler's card and the
// buttons that fit its state. A wrestler the player has not named yet shows
// only the name button; a named one can be entered into a show (or shows
// that it awaits its match) and can have its move cards seen; a retired one
// can do neither. The card itself opens the profile.
//
// The openers are set in the row's template. A rename or a show entry made
// through them updates the shared wrestler and draws the row again.
#include <string>

#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class OpenWrestlerProfile;
class OpenNameWrestlerModal;
class OpenEnterShowModal;
class OpenMoveCardModal;

class MyWrestlerComponent : public Component {
 public:
  Ptr<Models::Wrestler> wrestler;
  Ref<View> ParentUIContainer;
  Ref<View> wrestlerView;  // carries the wrestler card
  Ref<OpenWrestlerProfile> openWrestlerProfile;
  Ref<OpenNameWrestlerModal> openNameWrestlerModal;
  Ref<OpenEnterShowModal> openEnterShowModal;
  Ref<OpenMoveCardModal> openMovesModal;
  Ref<View> nameBtn;
  Ref<View> enterShowBtn;
  Ref<View> awaitingMatchBtn;
  Ref<View> movesBtn;
  Events::RequestParent OnRequestParentEvent;
  ::WrestlerSelectedEvent OnWrestlerSelectedEvent;
  ::ClosedProfileEvent OnClosedProfileEvent;

  void Render();
  void CallWrestlerProfile();
  void CallMovesModal();
  // Each call adds one more listener to the opener's event.
  void CallNameWrestlerModal();
  void CallEnterShowModal();
  void WrestlerSelectedEvent();
  void ClosedProfileEvent();
  void SetParent(Ref<View> view) { ParentUIContainer = view; }
  void Destroy() { GetView().Destroy(); }
  // Listeners of the naming and show-entry openers.
  void WrestlerNamedEvent(const std::string& name);
  void EnterShowEvent(const Ptr<Models::ShowEntry>& showEntry);

  // Whether `name` is one the player has still to replace.
  static bool NeedsName(const std::string& name);

 protected:
  void Start() override;
};
