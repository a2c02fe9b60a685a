/*
 * Keeps the map from path to handler and fills it from the call groups. BuildRouter marks the
 * read-only calls last, because Add replaces a path's whole Route and would clear the mark.
 */
#include "gameserver/http/router.h"

#include "gameserver/http/read_calls.h"

namespace GameServer {

void Router::Add(const std::string& path, Handler handler, bool needsSession) {
  routes_[path] = Route{std::move(handler), needsSession};
}

// Null for an unknown path; otherwise a pointer into the map, good while this Router keeps the
// entry.
const Route* Router::Find(const std::string& path) const {
  auto it = routes_.find(path);
  return it == routes_.end() ? nullptr : &it->second;
}

std::vector<std::string> Router::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, route] : routes_) paths.push_back(path);
  return paths;
}

Router BuildRouter() {
  Router router;
  AddSessionCalls(router);
  AddUserCalls(router);
  AddTransactionCalls(router);
  AddWrestlerCalls(router);
  AddNewsCalls(router);
  AddShowCalls(router);
  AddMatchCalls(router);
  AddMoveCardCalls(router);
  AddGearCalls(router);
  AddCommunityCalls(router);
  AddStandingsCalls(router);
  for (std::string_view path : kReadOnlyCalls)
    if (auto it = router.routes_.find(std::string(path)); it != router.routes_.end()) it->second.onlyReads = true;
  return router;
}

}  // namespace GameServer
