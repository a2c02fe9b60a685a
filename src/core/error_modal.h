#pragma once
// ErrorModal: the shell's error pop-up. It stays until the player closes it
// (HideModal is bound to its close button).
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/text.h"

class ErrorModal : public Component {
 public:
  Ref<View> modal;
  Ref<Text> modalText;

  void SetModalText(const std::string& text);
  void ShowModal();
  void HideModal();
  void Render() {}
  void Destroy();
};
