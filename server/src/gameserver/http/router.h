#pragma once
// The table of calls: each path of the catalogue maps to its handler. A handler returns
// the reply's data members as a JSON object (the envelope is added around it) or throws
// Refusal. Each call group adds its own calls (handlers/*.cpp).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gameserver/util/json.h"

namespace GameServer {

struct CallContext;

using Handler = std::function<Json(CallContext&)>;

struct Route {
  Handler handler;
  bool needsSession = true;
  bool onlyReads = false;  // runs on a read connection, without the world's lock
};

class Router {
 public:
  void Add(const std::string& path, Handler handler, bool needsSession = true);
  const Route* Find(const std::string& path) const;
  std::vector<std::string> Paths() const;

 private:
  friend Router BuildRouter();
  std::map<std::string, Route> routes_;
};

// Every call of the catalogue (the 46 paths the client knows), each with its handler.
Router BuildRouter();

// The groups, each in its own file.
void AddSessionCalls(Router& router);
void AddUserCalls(Router& router);
void AddTransactionCalls(Router& router);
void AddWrestlerCalls(Router& router);
void AddNewsCalls(Router& router);
void AddShowCalls(Router& router);
void AddMatchCalls(Router& router);
void AddMoveCardCalls(Router& router);
void AddGearCalls(Router& router);
void AddCommunityCalls(Router& router);
void AddStandingsCalls(Router& router);

}  // namespace GameServer
