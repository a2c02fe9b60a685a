// Properties over many scripts: every valid one (made up here, or written by
// the local server's match simulation) reaches the winner screen at its exact
// time with no warning and with the right wrestlers left in the ring; every
// broken one ends, with the winner screen or OnFinishedMatchReplay, and never
// crashes or waits for ever.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameserver/sim/match_sim.h"
#include "ring_fixture.h"
#include "script_generator.h"

namespace RingTest {
namespace {

bool Ended(const RingFixture& ring) { return ring.Shown("winnerScreen") || ring.finished > 0; }

TEST(ScriptProperty, EveryValidScriptReachesItsWinnerOnTimeWithoutAWarning) {
  for (unsigned seed = 1; seed <= 150; ++seed) {
    ScriptGenerator gen(seed);
    GeneratedScript g = gen.Valid();
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + g.Text());
    RingFixture ring;
    ring.Play(Replay().Entrants(g.entrants).Cage(gen.Chance(0.3)).RawScript(g.Text()));
    ring.At(g.seconds - 0.1);
    ASSERT_FALSE(Ended(ring));
    ring.At(g.seconds);
    ASSERT_TRUE(ring.Shown("winnerScreen"));
    EXPECT_EQ(ring.TextAt(*ring.player.winnerScreen, "WinnerNamePlate/WinnerName"), Replay::kNames[g.winner - 11]);
    for (int i = 0; i < g.entrants; ++i) {
      bool left = std::count(g.left.begin(), g.left.end(), 11 + i) > 0;
      EXPECT_EQ(ring.Figure(i).ActiveSelf(), !left) << "wrestler " << 11 + i;
    }
    EXPECT_EQ(ring.Warnings(), 0) << ring.log.Messages(LogLevel::Warning).front();
    EXPECT_EQ(ring.player.CurrentIndex(), static_cast<int>(g.steps.size()) - 1);
  }
}

TEST(ScriptProperty, EveryBrokenScriptEndsCleanly) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    ScriptGenerator gen(seed);
    GeneratedScript g = gen.Valid();
    std::string broken = gen.Broken(g);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + broken);
    RingFixture ring;
    ring.Play(Replay().Entrants(g.entrants).RawScript(broken).Build(false));
    // A broken step takes no longer than the valid one it replaced, or than
    // the pause that replaces an unreadable "end_match"; running out adds one
    // more pause.
    ASSERT_TRUE(ring.app.AdvanceUntil([&] { return Ended(ring); }, g.seconds + 1.0));
    ring.At(g.seconds + 10);
    EXPECT_EQ(ring.player.RunningSequenceCount(), 0u);
    EXPECT_LE(ring.finished, 1);
  }
}

// The scripts the local server writes, for every win condition and 2 to 8
// entrants, played on the ring as the client gets them.
TEST(ScriptProperty, EveryScriptOfTheServersSimulationPlaysToItsWinner) {
  using namespace GameServer::Sim;
  for (int winCondition = 1; winCondition <= 5; ++winCondition) {
    for (int entrants = 2; entrants <= kMaxEntrants; ++entrants) {
      for (uint64_t seed = 1; seed <= 3; ++seed) {
        SimInput in;
        in.winCondition = winCondition;
        in.gimmick = winCondition == 5 ? 2 : static_cast<int>(seed % 2);
        in.seed = seed * 1000 + static_cast<uint64_t>(entrants * 10 + winCondition);
        for (int i = 0; i < entrants; ++i) {
          SimEntrant e;
          e.wrestlerId = 11 + i;
          e.style = i % 4 + 1;
          for (int s = 0; s < 4; ++s) e.stats[s] = 30 + (i * 7 + s * 13) % 60;
          in.entrants.push_back(e);
        }
        std::string error;
        std::optional<SimResult> result = SimulateMatch(in, &error);
        ASSERT_TRUE(result) << error;
        SCOPED_TRACE("condition " + std::to_string(winCondition) + ", " + std::to_string(entrants) +
                     " entrants: " + result->script);

        RingFixture ring;
        ring.Play(Replay()
                      .Entrants(entrants)
                      .Cage(in.gimmick == 2)
                      .Cards(result->moveCardIds)
                      .RawScript(result->script));
        // Each step lasts at most 5 s.
        ASSERT_TRUE(ring.app.AdvanceUntil([&] { return Ended(ring); }, 5.0 * result->steps + 1));
        ASSERT_TRUE(ring.Shown("winnerScreen"));
        EXPECT_EQ(ring.TextAt(*ring.player.winnerScreen, "WinnerNamePlate/WinnerName"),
                  Replay::kNames[result->winnerId - 11]);
        EXPECT_EQ(ring.Warnings(), 0) << ring.log.Messages(LogLevel::Warning).front();
      }
    }
  }
}

}  // namespace
}  // namespace RingTest
