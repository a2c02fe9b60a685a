#pragma once
// One call from the wire to the reply, independent of the HTTP library: finds the route,
// locks the world, opens the transaction, finds the player by the session cookie, runs
// the handler, and wraps its members (or its refusal) in the reply envelope.
#include <map>
#include <string>

namespace GameServer {

class World;
class Router;

struct CallInput {
  std::string path;
  std::multimap<std::string, std::string> fields;
  std::string cookieHeader;
};

struct CallOutput {
  int httpStatus = 200;
  std::string body;       // JSON, unless contentType says otherwise
  std::string setCookie;  // a Set-Cookie value, or empty
  std::string contentType = "application/json";
};

CallOutput Dispatch(World& world, const Router& router, const CallInput& input);
// The reply envelope of a refused call, without members.
std::string RefusalEnvelope(int status, const std::string& message);

}  // namespace GameServer
