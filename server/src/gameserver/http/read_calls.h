#pragma once
// The calls that only read the world. They run on a read connection of their own, beside
// the writer, instead of waiting their turn for the world's lock. A call belongs here
// only when nothing it does writes: the offers call, for one, makes the week's offers and
// deletes stale ones, so it is not here. (A write slipped into one of these fails on its
// read-only connection rather than going through unlocked.)
#include <array>
#include <string_view>

namespace GameServer {

inline constexpr std::array<std::string_view, 24> kReadOnlyCalls = {
    "/api/user/getCurrentBalance",
    "/api/transaction/getMyCoinTransactionHistory",
    "/api/wrestler/getMyWrestlers",
    "/api/wrestler/getTrainers",
    "/api/wrestler/getWrestlersToCutPromoOn",
    "/api/wrestler/getPromo",
    "/api/show/getShows",
    "/api/show/getShowsToEnter",
    "/api/show/getShowCardDetails",
    "/api/show/getShowMatchTypes",
    "/api/show/getRecentShows",
    "/api/match/getMatchDetails",
    "/api/movecard/getUserMoveCards",
    "/api/movecard/getWrestlerMoveCards",
    "/api/gear/getGearPacks",
    "/api/gear/getMyGear",
    "/api/news/checkNews",
    "/api/news/getMyNews",
    "/api/news/getNewsToNotify",
    "/api/community/getCommunityOverview",
    "/api/community/getBattleChampionHistory",
    "/api/community/getWorldChampionshipHistory",
    "/api/standings/getTopUsers",
    "/api/standings/getTopWrestlers",
};

}  // namespace GameServer
