#pragma once
// Community calls: the overview with both champions and the show schedule,
// and the histories of the two titles. An unset champion means the title is
// vacant.
#include "api/call.h"
#include "models/fwd.h"

namespace API::Community {

// The battle champion is declared before the world champion, but the world
// champion is read first.
namespace GetCommunityOverview {
struct Payload : FormPayload<Payload> {};
struct Response : Reply<Response> {
  Array<Models::ShowCard> recentShowCards;
  Array<Models::ShowCard> upcomingShowCards;
  Ptr<Models::Wrestler> battleChampion;
  Ptr<Models::Wrestler> worldChampion;
  static constexpr auto Fields() {
    return std::tuple{API_MODEL_ARRAY("recent_show_cards", recentShowCards),
                      API_MODEL_ARRAY("upcoming_show_cards", upcomingShowCards),
                      API_SINGLE_MODEL("world_champion", worldChampion),
                      API_SINGLE_MODEL("battle_champion", battleChampion)};
  }
};
struct Request : CallRequest<"/api/community/getCommunityOverview", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetCommunityOverview

namespace GetBattleChampionHistory {
struct Payload : FormPayload<Payload> {};
struct Response : Reply<Response> {
  Array<Models::ChampionshipHistory> championshipHistory;
  Ptr<Models::Wrestler> battleChampion;
  static constexpr auto Fields() {
    return std::tuple{API_MODEL_ARRAY("championship_history", championshipHistory),
                      API_SINGLE_MODEL("battle_champion", battleChampion)};
  }
};
struct Request : CallRequest<"/api/community/getBattleChampionHistory", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetBattleChampionHistory

// `contender` is unset when the world title has none.
namespace GetWorldChampionshipHistory {
struct Payload : FormPayload<Payload> {};
struct Response : Reply<Response> {
  Array<Models::ChampionshipHistory> championshipHistory;
  Ptr<Models::Wrestler> worldChampion;
  Ptr<Models::Wrestler> contender;
  static constexpr auto Fields() {
    return std::tuple{API_MODEL_ARRAY("championship_history", championshipHistory),
                      API_SINGLE_MODEL("world_champion", worldChampion),
                      API_SINGLE_MODEL("contender", contender)};
  }
};
struct Request : CallRequest<"/api/community/getWorldChampionshipHistory", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetWorldChampionshipHistory

}  // namespace API::Community
