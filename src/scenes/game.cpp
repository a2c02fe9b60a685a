/*
 * Registers the two scene builders; each lambda copies its setting, so the caller's apiUrl may be
 * gone before a scene is built.
 */
#include "scenes/game.h"

#include "core/session_constants.h"
#include "platform/app.h"
#include "scenes/main_scene.h"
#include "scenes/start_scene.h"

void RegisterGameScenes(App& app, const std::string& apiUrl, int32_t openMatch) {
  app.RegisterScene(kStartSceneName, [apiUrl](View& root) { BuildStartScene(root, apiUrl); });
  app.RegisterScene(kMainSceneName, [openMatch](View& root) { BuildMainScene(root, openMatch); });
}
