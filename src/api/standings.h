#pragma once
// Standings calls: the top players and the top wrestlers, ranked by `filter`
// ("wins" or the earnings figure). The arrays come in rank order.
#include <string>

#include "api/call.h"
#include "models/fwd.h"

namespace API::Standings {

namespace GetTopUsers {
struct Payload : FormPayload<Payload> {
  std::string filter;
  static constexpr auto Arguments() { return std::tuple{&Payload::filter}; }
  static constexpr auto Form() { return std::tuple{FormField("filter", &Payload::filter)}; }
};
struct Response : Reply<Response> {
  Array<Models::UserSeasonStats> usersSeasonStats;
  static constexpr auto Fields() {
    return std::tuple{API_MODEL_ARRAY("user_season_stats", usersSeasonStats)};
  }
};
struct Request : CallRequest<"/api/standings/getTopUsers", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetTopUsers

namespace GetTopWrestlers {
struct Payload : FormPayload<Payload> {
  std::string filter;
  static constexpr auto Arguments() { return std::tuple{&Payload::filter}; }
  static constexpr auto Form() { return std::tuple{FormField("filter", &Payload::filter)}; }
};
struct Response : Reply<Response> {
  Array<Models::WrestlerSeasonStats> wrestlerSeasonStats;
  static constexpr auto Fields() {
    return std::tuple{API_MODEL_ARRAY("wrestler_season_stats", wrestlerSeasonStats)};
  }
};
struct Request : CallRequest<"/api/standings/getTopWrestlers", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetTopWrestlers

}  // namespace API::Standings
