#pragma once
// OpenErrorModal: shows the shell's error pop-up for a failed server call,
// with a fixed apology (Open) or the server's own message (OpenWithResponse).
// The scene binds these to the screens' failure events. Without a shell (the
// start scene has none) a warning is logged and nothing is shown.
#include "platform/component.h"
#include "platform/ptr.h"

class HttpResponse;

class OpenErrorModal : public Component {
 public:
  static constexpr const char* kApology = "Something went wrong. Try again later, or contact support.";

  void Open();
  // Shows the reply's message exactly as received.
  void OpenWithResponse(const Ptr<HttpResponse>& response);
};
