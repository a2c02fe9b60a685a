// Scripts that break what the player needs (an id that is not in the match, a
// card that is not in the replay, a move without its values, an empty slot,
// no "end_match", no script at all, more entrants than wrestler views): each
// step that cannot be shown is skipped with one warning in place of its
// sequence, and a script that runs out ends the replay after the standard
// pause. Nothing crashes and nothing waits for ever.
#include <gtest/gtest.h>

#include "ring_fixture.h"

namespace RingTest {
namespace {

// A move whose JSON lacks one member.
std::string MoveWithout(const char* member) {
  // Cuts one member out of the step's text. In {"a":1,"b":2,"c":3}, taking out b erases from its
  // opening quote at 7 through the comma at 12, which leaves {"a":1,"c":3}. The value must hold no
  // comma itself, and the name must occur in the step: otherwise erase is given npos and throws
  // std::out_of_range.
  std::string step = Move(11, 12, 3, 10, 190, 1.2f, 1.1f);
  size_t at = step.find(std::string("\"") + member + "\"");
  size_t end = step.find(',', at);
  // With no comma after the member, the erasing stops just before the closing brace.
  return step.erase(at, end == std::string::npos ? step.size() - 1 - at : end + 1 - at);
}

// Winner means the winner screen is up and the replay has not reported its end. Finished means no
// winner screen and exactly one such report.
enum class Ending { Winner, Finished };

struct Case {
  const char* name;
  Replay replay;
  // The exact number expected. The two cases with 2 leave out an entrant and then have a pin
  // naming that entrant: 12 is the second of three, and 20 the tenth of ten where only 11 to 18
  // have views.
  int warnings;
  Ending ending;
  // The times add up from the parts: start_match takes 0.5, this move 5.0, and a skipped step or
  // the closing pause 0.5 each. Start, move and no end_match gives 0.5 + 5.0 + 0.5 = 6.0; start, a
  // skipped step and end_match gives 1.0.
  double at;  // seconds after Render() when the ending comes
  // Left null where the wording is not checked, only the count.
  const char* firstWarning = nullptr;
};

// Plays every case in a ring of its own and looks at three moments: just before the ending, at the
// ending, and long after it.
TEST(BrokenScript, EachFaultIsSkippedWithOneWarningAndTheReplayEnds) {
  const Case cases[] = {
      {"no script member", Replay().NoScript(), 1, Ending::Finished, 0.5,
       "Match 77 has no script; the ring closes after a pause."},
      {"an empty script text", Replay().RawScript(""), 1, Ending::Finished, 0.5},
      {"an empty script array", Replay().RawScript("[]"), 1, Ending::Finished, 0.5},
      {"a script that is not an array", Replay().RawScript("5"), 1, Ending::Finished, 0.5},
      {"no match at all", Replay().NoMatch(), 1, Ending::Finished, 0.5,
       "The match replay holds no match; the ring closes after a pause."},
      {"no end_match", Replay().Script({Start(), Move(11, 12, 3, 10, 190, 1.2f, 1.1f)}), 1, Ending::Finished, 6.0,
       "The match script ends without \"end_match\"; the ring closes after a pause."},
      {"a move by a wrestler not in the match", Replay().Script({Start(), Move(99, 12, 3, 10, 190, 1.2f, 1.1f), End(11)}),
       1, Ending::Winner, 1.0,
       "Match script step 2 (\"move\") names wrestler 99, who is not in the ring; the step is skipped."},
      {"a move on a wrestler not in the match", Replay().Script({Start(), Move(11, 0, 3, 10, 190, 1.2f, 1.1f), End(11)}),
       1, Ending::Winner, 1.0},
      {"a card not in the replay", Replay().Script({Start(), Move(11, 12, 42, 10, 190, 1.2f, 1.1f), End(11)}), 1,
       Ending::Winner, 1.0,
       "Match script step 2 (\"move\") names move card 42, which is not in the replay; the step is skipped."},
      {"a move without damage", Replay().Script({Start(), MoveWithout("damage"), End(11)}), 1, Ending::Winner, 1.0,
       "Match script step 2 (\"move\") lacks one of its damage, health and momentum values; the step is skipped."},
      {"a move without the new health", Replay().Script({Start(), MoveWithout("to_wrestler_health"), End(11)}), 1,
       Ending::Winner, 1.0},
      {"a move without the attacker's momentum", Replay().Script({Start(), MoveWithout("from_wrestler_mom"), End(11)}), 1,
       Ending::Winner, 1.0},
      {"a gimmick move without the defender's momentum",
       Replay().Script({Start(), Gimmick(11, 12, 2, 5, 195, 1.1f, 1.1f).replace(
                                     Gimmick(11, 12, 2, 5, 195, 1.1f, 1.1f).find(",\"to_wrestler_mom\""), 22, ""),
                        End(11)}),
       1, Ending::Winner, 1.0},
      {"a pin broken up by a wrestler not in the match", Replay().Script({Start(), Pin(11, 12, false, 5), End(11)}), 1,
       Ending::Winner, 1.0},
      {"a pin of a wrestler not in the match", Replay().Script({Start(), Pin(11, 55, true), End(11)}), 1, Ending::Winner,
       1.0},
      {"an escape stopped by a wrestler not in the match", Replay().Script({Start(), Escape(12, 12, true, 0), End(11)}), 1,
       Ending::Winner, 1.0},
      {"an elimination by a wrestler not in the match", Replay().Script({Start(true), Eliminate(7, 12, true), End(11)}), 1,
       Ending::Winner, 1.0},
      {"an empty slot", Replay().RawScript("[" + Start() + ",null," + End(12) + "]"), 1, Ending::Winner, 1.0,
       "Match script step 2 is empty and is skipped."},
      {"a winner not in the match", Replay().Script({Start(), End(3)}), 1, Ending::Finished, 1.0,
       "Match script step 2 (\"end_match\") names winner 3, who is not in the ring; no winner is shown."},
      {"no start_match: the banner stays, the rest plays", Replay().Script({Move(11, 12, 1, 3, 197, 1.1f, 1.1f), End(12)}),
       0, Ending::Winner, 5.0},
      {"an entrant without a wrestler", Replay().Entrants(3).WithoutWrestler(1).Script({Start(), Pin(11, 12, true), End(13)}),
       2, Ending::Winner, 1.0, "Entrant 2 of the match has no wrestler and is left out."},
      {"more entrants than wrestler views", Replay().Entrants(10).Script({Start(), Pin(11, 20, false), End(18)}), 2,
       Ending::Winner, 1.0,
       "The match has 10 entrants but the ring only 8 wrestler views; the others are left out."},
      {"steps after end_match are never read", Replay().RawScript("[" + Start() + "," + End(11) + ",null,7]"), 0,
       Ending::Winner, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so warnings, clock and finish count start afresh.
    RingFixture ring;
    ring.Play(c.replay.Build(false));
    // Together with the later call this pins the ending to a tenth of a second: for 6.0, nothing
    // may show at 5.9 and the ending must be there at 6.0.
    ring.At(c.at - 0.1);
    EXPECT_EQ(ring.finished, 0);
    EXPECT_FALSE(ring.Shown("winnerScreen"));
    ring.At(c.at);
    if (c.ending == Ending::Winner) {
      EXPECT_TRUE(ring.Shown("winnerScreen"));
      EXPECT_EQ(ring.finished, 0);
    } else {
      EXPECT_FALSE(ring.Shown("winnerScreen"));
      EXPECT_EQ(ring.finished, 1);
    }
    // Nothing more happens afterwards.
    ring.At(c.at + 30);
    // Half a minute on, a finished replay must not have reported its end twice, and a winner
    // screen must not have closed the ring by itself.
    EXPECT_EQ(ring.finished, c.ending == Ending::Finished ? 1 : 0);
    // A sequence still running here would mean that a skipped step left something waiting.
    EXPECT_EQ(ring.player.RunningSequenceCount(), 0u);
    auto warnings = ring.log.Messages(LogLevel::Warning);
    // Shows the first warning when the count is off; the empty check is needed because front() on
    // an empty vector is undefined.
    EXPECT_EQ(static_cast<int>(warnings.size()), c.warnings) << (warnings.empty() ? "" : warnings.front());
    if (c.firstWarning && !warnings.empty()) {
      EXPECT_EQ(warnings.front(), c.firstWarning);
    }
  }
}

}  // namespace
}  // namespace RingTest
