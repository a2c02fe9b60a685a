// The game's start up to its first presented frame: the app, its first
// scene and the window, one frame drawn and presented, then exit.
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/render/game_window.h"
#include "scenes/showcase/kit_showcase.h"

int main() {
  Log::SetEchoToStderr(false);
  App app;
  RegisterKitShowcase(app);
  app.LoadScene(kKitShowcaseScene);
  WindowOptions options;
  options.width = 540;
  options.height = 960;
  options.assetDir = RINGVALE_ASSET_DIR;
  GameWindow window(app, options);
  if (!window.Ok()) return 1;
  Log::SetEchoToStderr(true);
  app.RunFrame(MonotonicTicks());  // its draw hook presents the frame and says so
  return 0;
}
