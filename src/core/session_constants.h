#pragma once
// What the session calls send about the client, and the scene they lead to.
#include <string>

#include "platform/app.h"

// The platform text both session calls send.
inline constexpr const char* kPlatformText = "android";
// The scene that log-in and registration move on to.
inline constexpr const char* kMainSceneName = "Main";

// The version of the running build, as the app set it.
inline std::string AppVersionText() {
  App* app = App::Current();
  return app ? app->versionText : std::string();
}
