/*
 * Maps a season week to its big show by searching a fixed table of week ranges.
 */
#include "screens/community/big_show_banner.h"

namespace {
// The taglines stand as the players know them: Street Brawls' says "WEEK 32"
// although its show falls in week 36.
constexpr BigShow kBigShows[] = {
    {1, 6, 0, "JUNK WARS", "WEEK 6 - MAIN EVENT FOR THE BATTLE BELT IN A JUNKYARD MATCH!"},
    {7, 10, 1, "THUNDER CRUSH", "WEEK 10 - MAIN EVENT FOR THE WORLD CHAMPIONSHIP!"},
    {11, 16, 2, "FIGHT FIGHT FIGHT", "WEEK 16 - Become the #1 Contender for the World Championship!"},
    {17, 20, 3, "Warriors Way", "WEEK 20 - Cage Match for the World Championship!"},
    {21, 24, 4, "Battle at the Beach", "WEEK 24 - BIG BATTLE ROYAL MAIN EVENT!"},
    {25, 28, 5, "Rumble on the Rooftop", "WEEK 28 - World Championship on the line!"},
    {29, 32, 6, "Attack and Bash", "WEEK 32 - Become the #1 Contender for the World Championship!"},
    {33, 36, 7, "Street Brawls", "WEEK 32 - World Championship on the line in a STREET FIGHT!"},
    {39, 40, 8, "Money Bowl", "WEEK 40 - Buy your way into the big battle royal for the #1 contendership!"},
    {41, 46, 9, "Rattle the Steel", "WEEK 46 - Cage matches all night! Battle Belt on the line!"},
    {47, 52, 10, "Champs Challenge", "WEEK 52 - Can the Money Bowl winner defeat the World Champion?"},
};
}  // namespace

// The ranges do not overlap, so the first match is the only one. Week 16 falls in 11 to 16 and
// gives background 2, week 17 already gives background 3, and week 38 lies between 36 and 39 and
// gives nullopt. The result is a copy, but its title and tagline point at string literals and stay
// valid for the whole run.
std::optional<BigShow> BigShowOfWeek(int32_t week) {
  for (const BigShow& show : kBigShows)
    if (week >= show.firstWeek && week <= show.lastWeek) return show;
  return std::nullopt;
}
