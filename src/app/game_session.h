#pragma once
// The game as the app starts it: the server chosen (the one given, or the
// local game server, then started inside this process on 127.0.0.1 and a free
// port), its settings installed, the scenes registered and the start scene
// loaded.
#include <cstdint>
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
  // A match to watch as soon as "Main" has come up (0: none).
  int32_t openMatch = 0;
  // The local world is opened on the server's own thread while the caller goes on
  // (making its window); WaitUntilReady then says whether it opened.
  bool openWorldInBackground = false;
};

class GameSession {
 public:
  // Starts the game in `app`; null with a reason in `error` when the local
  // server cannot start.
  static std::unique_ptr<GameSession> Start(App& app, const GameOptions& options, std::string& error);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Waits for a local world opened in the background; false with the reason the player
  // is shown when it could not be. True at once otherwise.
  bool WaitUntilReady(std::string& error);

  const std::string& ApiUrl() const { return apiUrl_; }
  bool PlaysLocally() const { return localServer_ != nullptr; }

 private:
  GameSession() = default;
  std::unique_ptr<GameServer::EmbeddedServer> localServer_;
  std::filesystem::path world_;  // the local world's file
  std::string apiUrl_;
};
