#pragma once
// What a handler gets: the world (locked for it, inside the call's transaction), the
// posted form, the time of the call and the player the session belongs to.
#include <cstdint>
#include <string>

#include "gameserver/http/form.h"

namespace GameServer {

class World;
class Db;

struct CallContext {
  World& world;
  Db& db;
  const Form& form;
  int64_t now;
  int season;
  int64_t userId = 0;  // 0 for the calls that open a session
  // Set by the calls that open a session: the new session's token goes into the cookie.
  std::string newSessionToken;

  // Opens a session for `user`: stores its hash and has the reply set the cookie.
  void StartSession(int64_t user);
};

}  // namespace GameServer
