/*
 * Gives other code a compile-time list of the call paths, ordered by the group named after
 * "/api/". It is plain text and binds no handler: the routes themselves are added to a Router by
 * the Add...Calls functions, so a path has to be spelled alike in both places.
 */
#pragma once
// The paths of every call the client knows (46, eleven groups).
#include <array>
#include <string_view>

namespace GameServer {

// The size is written out, so a path too many fails to compile, while a path too few leaves an
// empty view at the end. The views point at string literals, which live as long as the program.
inline constexpr std::array<std::string_view, 46> kCataloguePaths = {
    "/api/session/getNewToken",
    "/api/session/loginWithToken",
    "/api/user/getCurrentBalance",
    "/api/transaction/getMyCoinTransactionHistory",
    "/api/wrestler/getMyWrestlers",
    "/api/wrestler/getWrestlerOffers",
    "/api/wrestler/hireWrestler",
    "/api/wrestler/nameWrestler",
    "/api/wrestler/retireWrestler",
    "/api/wrestler/fireWrestler",
    "/api/wrestler/setWrestlerAsTrainer",
    "/api/wrestler/getTrainers",
    "/api/wrestler/trainWrestler",
    "/api/wrestler/setTrainer",
    "/api/wrestler/getWrestlersToCutPromoOn",
    "/api/wrestler/cutPromo",
    "/api/wrestler/getPromo",
    "/api/show/getShows",
    "/api/show/getShowsToEnter",
    "/api/show/enterShow",
    "/api/show/withdrawFromShow",
    "/api/show/getShowCardDetails",
    "/api/show/getShowMatchTypes",
    "/api/show/getRecentShows",
    "/api/match/getMatchDetails",
    "/api/movecard/getUserMoveCards",
    "/api/movecard/getWrestlerMoveCards",
    "/api/movecard/assignMoveCard",
    "/api/movecard/removeMoveCard",
    "/api/movecard/setSignature",
    "/api/movecard/setFinisher",
    "/api/movecard/mergeMoveCards",
    "/api/movecard/sellMoveCard",
    "/api/movecard/buyMoveCardPack",
    "/api/gear/getGearPacks",
    "/api/gear/buyGearPack",
    "/api/gear/getMyGear",
    "/api/gear/updateWrestlerGear",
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
