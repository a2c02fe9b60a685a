#pragma once
// The game as the app starts it: the scenes registered and the start scene
// loaded, played against the server given or against the local game server,
// which is then started inside this process on 127.0.0.1 and a free port.
#include <filesystem>
#include <memory>
#include <string>

class App;
class Settings;
namespace GameServer {
class EmbeddedServer;
}

struct GameOptions {
  // The API server's base URL; empty plays against the local server.
  std::string serverUrl;
  // The local world's database; empty: world.db in the user's data folder.
  std::filesystem::path worldFile;
  // The stored settings; null: the settings file of the server played against.
  std::shared_ptr<Settings> settings;
};

class Game {
 public:
  // Starts the game in `app`; null with a reason in `error` when the local
  // server cannot start.
  static std::unique_ptr<Game> Start(App& app, const GameOptions& options, std::string& error);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  const std::string& ApiUrl() const { return apiUrl_; }
  bool PlaysLocally() const { return localServer_ != nullptr; }

 private:
  Game() = default;
  std::unique_ptr<GameServer::EmbeddedServer> localServer_;
  std::string apiUrl_;
};

// Registers the start scene and "Main" for a game against `apiUrl`.
void RegisterGameScenes(App& app, const std::string& apiUrl);
