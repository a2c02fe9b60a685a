// The pin, escape and elimination sequences: every show, hide, wait and
// message, the outcomes on the ring, and the elimination message's own wait
// that runs beside the following steps. Times are seconds after Render().
#include <gtest/gtest.h>

#include "replay/message_panel_timer.h"
#include "ring_fixture.h"

namespace RingTest {
namespace {

// Plays scripted matches on a RingFixture and compares what the ring shows at chosen times with an
// expected text. A Timeline holds the steps and the Moments to look at; Check joins the steps into
// one JSON script, plays it and walks the moments, comparing State() and, where given, the panel's
// text. Moments must be listed by rising time, because At() only moves the clock forward. The last
// two tests drive the fixture directly, since they deal with the timer that outlives the viewer.
struct Moment {
  double at;
  const char* state;
  const char* message = nullptr;  // the panel's text at that moment, when checked
};

struct Timeline {
  const char* name;
  int entrants;
  std::vector<std::string> script;  // after Start(elimination)
  bool elimination;
  std::vector<Moment> moments;
};

void Check(const Timeline& t) {
  SCOPED_TRACE(t.name);
  RingFixture ring;
  // Entrants() returns a reference to the temporary Replay, so the result is copied into a named
  // object that lives until Play().
  Replay replay = Replay().Entrants(t.entrants);
  std::string text = "[" + Start(t.elimination);
  for (const std::string& s : t.script) text += "," + s;
  ring.Play(replay.RawScript(text + "]"));
  for (const Moment& m : t.moments) {
    ring.At(m.at);
    EXPECT_EQ(ring.State(t.entrants), m.state) << "at " << m.at << " s";
    if (m.message) {
      EXPECT_EQ(ring.Message(), m.message) << "at " << m.at << " s";
    }
  }
  EXPECT_EQ(ring.Warnings(), 0);
}

// The pin starts at 0.5 s, after the start step, goes to two at 2.0 and to its outcome at 3.5. A
// kick-out is cleared 0.3 s later, at 3.8, and a count of three 1.5 s later, at 5.0; the winner
// follows 0.5 s after either. Pairs such as 1.9 and 2.0 tie a change to one 0.1 s frame.
TEST(PinSequence, CountsAndOutcomes) {
  const Timeline cases[] = {
      {"kicked out, nobody breaks it up: 3.8 s",
       2,
       {Pin(11, 12, false), End(11)},
       false,
       {{0.5, "msg pin 1 atk:A card:B def:B", "Ace is trying to pin Blaze"},
        {1.9, "msg pin 1 atk:A card:B def:B"},
        {2.0, "pin 2 atk:A card:B def:B"},
        {3.4, "pin 2 atk:A card:B def:B"},
        {3.5, "pin kick atk:A card:B def:B"},
        {3.7, "pin kick atk:A card:B def:B"},
        {3.8, ""},
        {4.2, ""},
        {4.3, "winner norow"}}},
      {"count of three, not an elimination match: 5.0 s and nobody leaves",
       2,
       {Pin(11, 12, true), End(11)},
       false,
       {{0.5, "msg pin 1 atk:A card:B def:B"},
        {2.0, "pin 2 atk:A card:B def:B"},
        {3.5, "pin 3 atk:A card:B def:B"},
        {4.9, "pin 3 atk:A card:B def:B"},
        {5.0, ""},
        {5.4, ""},
        {5.5, "winner norow"}}},
      {"count of three in an elimination match: the pinned wrestler leaves",
       3,
       {Pin(12, 13, true), End(12)},
       true,
       {{3.5, "pin 3 atk:B card:C def:C"},
        {5.0, "msg out:C", "Cruz has been eliminated!"},
        {5.5, "msg out:C winner norow"},
        {6.4, "msg out:C winner norow"},
        {6.5, "out:C winner norow"}}},
      {"broken up by a third wrestler: the broken-pin card with the count of two",
       3,
       {Pin(11, 12, false, 13), End(11)},
       false,
       {{0.5, "msg pin 1 atk:A card:B def:B"},
        {2.0, "pin 2 atk:A card:B def:B card:C"},
        {3.5, "pin kick atk:A card:B def:B card:C"},
        {3.8, ""},
        {4.3, "winner norow"}}},
      {"a count of three with a third wrestler: the count clears only the two in the pin",
       3,
       {Pin(11, 12, true, 13), End(11)},
       false,
       {{2.0, "pin 2 atk:A card:B def:B card:C"},
        {3.5, "pin 3 atk:A card:B def:B card:C"},
        {5.0, "card:C"},
        {5.5, "card:C winner norow"}}},
  };
  for (const Timeline& t : cases) Check(t);
}

// The attempt shows from 0.5 s, the result from 2.0, and the clean-up comes at 3.5 with the winner
// at 4.0. A third wrestler turns the result to "no" whatever `escaped` says, while `escaped` alone
// decides whether to_wrestler leaves.
TEST(EscapeSequence, AttemptAndOutcome) {
  const Timeline cases[] = {
      {"escapes: 3.5 s, then the escaping wrestler leaves",
       2,
       {Escape(12, 12, true), End(12)},
       false,
       {{0.5, "msg esc try card:B atk:B def:B", "Blaze is trying to escape!"},
        {1.9, "msg esc try card:B atk:B def:B"},
        {2.0, "esc ok card:B atk:B def:B"},
        {3.4, "esc ok card:B atk:B def:B"},
        {3.5, "out:B"},
        {3.9, "out:B"},
        {4.0, "out:B winner norow"}}},
      {"the message names from_wrestler, the card and the removal to_wrestler",
       2,
       {Escape(11, 12, true), End(11)},
       false,
       {{0.5, "msg esc try atk:A card:B def:B", "Ace is trying to escape!"}, {3.5, "out:B"}}},
      {"fails on its own",
       2,
       {Escape(11, 11, false), End(12)},
       false,
       {{2.0, "esc no card:A atk:A def:A"}, {3.5, ""}, {4.0, "winner norow"}}},
      {"stopped by a third wrestler: the broken-escape card and no",
       3,
       {Escape(12, 12, false, 13), End(11)},
       false,
       {{0.5, "msg esc try card:B atk:B def:B"},
        {2.0, "esc no card:B atk:B def:B card:C"},
        {3.5, ""},
        {4.0, "winner norow"}}},
      {"stopped by a third wrestler yet escaped: no is shown and the wrestler still leaves",
       3,
       {Escape(12, 12, true, 13), End(12)},
       false,
       {{2.0, "esc no card:B atk:B def:B card:C"}, {3.5, "out:B"}}},
  };
  for (const Timeline& t : cases) Check(t);
}

// An attempt holds the panel from 0.5 to 2.0 s and the next step starts at 2.5. If the wrestler
// goes out, a message comes up at 2.0 with a 1.5 s wait of its own, so the hide at 3.5 falls
// inside that next step. In the last case the second attempt begins at 2.5 and loses its text at
// 3.5 instead of 4.0; its own message then runs from 4.0 to 5.5.
TEST(EliminationSequence, AttemptAndOutcome) {
  const Timeline cases[] = {
      {"stays in: 2.0 s, no message of its own",
       2,
       {Eliminate(11, 12, false), End(11)},
       true,
       {{0.5, "msg atk:A card:B def:B", "Ace is trying to eliminate Blaze!"},
        {1.9, "msg atk:A card:B def:B"},
        {2.0, ""},
        {2.4, ""},
        {2.5, "winner norow"}}},
      {"thrown out, then a move at once: its message shows at 0.5 s and the pending hide takes it at 1.5 s",
       3,
       {Eliminate(11, 12, true), Move(11, 13, 1, 6, 194, 1.3f, 1.1f), End(11)},
       true,
       {{2.0, "msg out:B", "Blaze has been eliminated!"},
        {2.4, "msg out:B", "Blaze has been eliminated!"},
        {2.5, "msg atk:A out:B card:C ind:C def:C", "Ace hits Cruz with a Card 1 for 6 damage!"},
        {3.4, "msg atk:A out:B card:C ind:C def:C"},
        {3.5, "atk:A out:B card:C ind:C def:C"},
        {4.0, "atk:A out:B dmg:C def:C"},
        {7.5, "out:B winner norow"}}},
      {"two eliminations in a row: each message has its own wait, never restarted",
       3,
       {Eliminate(11, 12, true), Eliminate(11, 13, true), End(11)},
       true,
       {{2.0, "msg out:B", "Blaze has been eliminated!"},
        {2.5, "msg atk:A out:B card:C def:C", "Ace is trying to eliminate Cruz!"},
        // The first message's wait hides the second attempt's text early.
        {3.5, "atk:A out:B card:C def:C"},
        {4.0, "msg out:B out:C", "Cruz has been eliminated!"},
        {4.5, "msg out:B out:C winner norow"},
        {5.4, "msg out:B out:C winner norow"},
        {5.5, "out:B out:C winner norow"}}},
  };
  for (const Timeline& t : cases) Check(t);
}

// Hiding the ring stops its sequences for good; the wait that hides an
// elimination message must not be one of them.
TEST(EliminationSequence, LeavingTheRingDuringTheMessageStillClearsItForTheNextMatch) {
  RingFixture ring;
  ring.Play(Replay().Entrants(3).Script({Start(true), Eliminate(11, 12, true), End(11)}));
  // The message comes up at 2.0 s and is due to go at 3.5, so 2.5 is inside its wait, with the
  // winner plate already up.
  ring.At(2.5);
  ASSERT_EQ(ring.State(3), "msg out:B winner norow");
  // The player leaves at once: the viewer hides the ring and itself.
  ring.player.TriggerEndOfMatch();
  EXPECT_EQ(ring.finished, 1);
  ring.viewer.SetActive(false);
  ring.At(3.5);
  // Shown() reads the panel's own active flag, so this holds because the wait ran out, not because
  // the viewer around it is hidden.
  EXPECT_FALSE(ring.Shown("eliminationTextWrap"));

  ring.viewer.SetActive(true);
  ring.Play(Replay().Script({Start(), End(11)}));
  // Read straight after Render(): a panel, winner plate or missing figure left from the first
  // match would add a word here.
  EXPECT_EQ(ring.State(), "start");
}

TEST(EliminationSequence, TheMessageWaitRunsOnAViewOutsideTheViewer) {
  RingFixture ring;
  ASSERT_TRUE(ring.player.messagePanelTimer);
  View* host = &ring.player.messagePanelTimer->GetView();
  // The walk covers the timer's own view and each ancestor up to the root, so a timer nested at
  // any depth in the viewer is caught.
  for (View* v = host; v; v = v->Parent()) EXPECT_NE(v, &ring.viewer) << "the timer would stop with the viewer";
}

}  // namespace
}  // namespace RingTest
