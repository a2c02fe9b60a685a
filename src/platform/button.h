#pragma once
// Button: raises onClick when tapped while interactable and active.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/ticks.h"

class Button : public Component {
 public:
  // Whether a tap would reach this button's onClick.
  bool CanClick() const { return interactable && IsActive(); }
  // Raises onClick if the button can be clicked; returns whether it did.
  bool Click() {
    if (!CanClick()) return false;
    onClick.Invoke();
    return true;
  }

  // Whether the button is drawn pressed at `now`: while a finger is on it,
  // and for a short moment after a tap so that a quick tap is seen too.
  bool ShowsPressed(Ticks now) const { return interactable && (held || now < pressedUntil); }

  Event<> onClick;
  bool interactable = true;
  // Set by the input router: a press is on the button (not yet a tap or a
  // drag), and until when a finished tap still shows it pressed.
  bool held = false;
  Ticks pressedUntil = 0;
  static constexpr double kPressSeconds = 0.08;
};
