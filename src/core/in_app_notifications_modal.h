#pragma once
// InAppNotificationsModal: the banner that slides in with a title and a line
// of text and closes itself 3 s after each showing. Like the loader, the
// component sits on a view that stays active and shows and hides its child
// `modal`, so every close timer runs to its end; none is cancelled.
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/text.h"

class InAppNotificationsModal : public Component {
 public:
  static constexpr double kCloseAfterSeconds = 3.0;

  Ref<View> modal;
  Ref<Text> modalTitle;
  Ref<Text> modalText;

  void SetModalTitle(const std::string& text);
  void SetModalText(const std::string& text);
  // Shows the banner and starts its close timer.
  void ShowModal();
  void HideModal();
  // Bound to the banner: opens the inbox through the shell.
  void TapOnNotification();
  void Render() {}
  void Destroy();
};
