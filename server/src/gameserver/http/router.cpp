#include "gameserver/http/router.h"

#include "gameserver/http/catalogue_paths.h"
#include "gameserver/http/refusal.h"

namespace GameServer {

void Router::Add(const std::string& path, Handler handler, bool needsSession) {
  routes_[path] = Route{std::move(handler), needsSession};
}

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
  for (auto path : kCataloguePaths)
    if (!router.Find(std::string(path)))
      router.Add(
          std::string(path),
          [](CallContext&) -> Json { throw Refusal("Not available on this server yet.", Rules::kStatusNotYet); },
          false);
  return router;
}

}  // namespace GameServer
