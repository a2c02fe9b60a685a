#include "app/game_session.h"

#include <exception>

#include "gameserver/embedded_server.h"
#include "gameserver/store/world_file.h"
#include "platform/app.h"
#include "platform/file_settings.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "scenes/game.h"
#include "scenes/start_scene.h"

namespace {
// What the player is told when the world of `world` cannot be opened: the error
// being handled, thrown by opening it.
std::string WorldOpenError(const std::filesystem::path& world) {
  try {
    throw;
  } catch (const GameServer::WorldInUse&) {
    // Two copies on one world would each serve it under a lock the other cannot see.
    return "Ringvale is already running with the data folder " + world.parent_path().string() +
           ". Close that copy first, or give this one a folder of its own with --data-dir DIR.";
  } catch (const std::exception& e) {
    return std::string("the local game server could not start: ") + e.what();
  }
}
}  // namespace

std::unique_ptr<GameSession> GameSession::Start(App& app, const GameOptions& options, std::string& error) {
  std::unique_ptr<GameSession> game(new GameSession());
  if (options.serverUrl.empty()) {
    std::filesystem::path world = options.worldFile;
    if (world.empty()) {
      if (!Paths::EnsurePrivateDir(Paths::DataDir(), &error)) return nullptr;
      world = Paths::DataDir() / "world.db";
    }
    GameServer::EmbeddedServerOptions local;
    local.dbPath = world.string();
    game->world_ = world;
    try {
      game->localServer_ = options.openWorldInBackground ? GameServer::EmbeddedServer::StartOpening(local)
                                                         : GameServer::EmbeddedServer::Start(local);
    } catch (...) {
      error = WorldOpenError(world);
      return nullptr;
    }
    game->apiUrl_ = game->localServer_->BaseUrl();
    Log::Info("Playing against the local game server");
  } else {
    game->apiUrl_ = options.serverUrl;
  }
  // The token and the news counters belong to one server: the local world
  // keeps its own store whatever port it listens on today.
  Settings::SetCurrent(options.settings ? options.settings : FileSettings::ForServer(options.serverUrl));
  RegisterGameScenes(app, game->apiUrl_, options.openMatch);
  app.LoadScene(kStartSceneName);
  return game;
}

bool GameSession::WaitUntilReady(std::string& error) {
  if (!localServer_) return true;
  try {
    localServer_->WaitUntilOpen();
    return true;
  } catch (...) {
    error = WorldOpenError(world_);
    return false;
  }
}

GameSession::~GameSession() {
  if (localServer_) localServer_->Stop();
}
