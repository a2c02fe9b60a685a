// The match simulation: every script it writes can be played by the client.
#include <gtest/gtest.h>

#include "gameserver/sim/match_sim.h"

namespace GameServer::Sim {
namespace {

SimInput TwoRookies(int winCondition, uint64_t seed) {
  SimInput in;
  in.winCondition = winCondition;
  in.seed = seed;
  for (int i = 0; i < 2; ++i) {
    SimEntrant e;
    e.wrestlerId = 10 + i;
    e.style = i + 1;
    for (int& s : e.stats) s = 40;
    in.entrants.push_back(e);
  }
  return in;
}

TEST(MatchSim, EveryWinConditionEndsWithAnEntrantAsWinner) {
  for (int wc = 1; wc <= 5; ++wc) {
    auto r = SimulateMatch(TwoRookies(wc, 7));
    ASSERT_TRUE(r) << wc;
    EXPECT_EQ(r->script.rfind("[{\"type\":\"start_match\"", 0), 0u) << r->script;
    EXPECT_TRUE(r->winnerId == 10 || r->winnerId == 11);
  }
}

}  // namespace
}  // namespace GameServer::Sim
