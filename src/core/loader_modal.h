#pragma once
// LoaderModal: the shell's pop-up that says a server call is under way, has
// succeeded or has been refused. The component sits on a view that stays
// active; `loader` is its child that is shown and hidden. Every message starts
// its own close timer, which therefore outlives the hiding of the pop-up and is
// never restarted or cancelled: the loader closes 2 s after the first of
// several quick calls.
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/text.h"

class LoaderModal : public Component {
 public:
  static constexpr double kCloseAfterSeconds = 2.0;

  Ref<View> loader;
  Ref<Text> loaderText;
  Ref<View> loaderIcon;       // spinner
  Ref<View> loaderCheck;      // check mark
  Ref<View> loaderErrorIcon;  // error icon

  void ShowLoader();
  void HideLoader();
  // Sets the message and starts a close timer.
  void SetLoaderText(const std::string& text);
  void ShowLoadingIcon();
  void ShowCheck();
  void ShowErrorIcon();
  void Render() {}
  // Removes the loader's own view.
  void Destroy();

 private:
  void ShowOnly(const Ref<View>& icon);
};
