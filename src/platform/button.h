#pragma once
// Button: raises onClick when tapped while interactable and active.
#include "platform/component.h"
#include "platform/event.h"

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

  Event<> onClick;
  bool interactable = true;
};
