// The match player: the ring's setup, the stepping with its standard pause,
// the move and gimmick-move sequences with their messages, numbers and bars,
// and the end of the match. Times are seconds after Render().
#include <gtest/gtest.h>

#include "models/wrestler.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/ui_driver.h"
#include "ring_fixture.h"

namespace RingTest {
namespace {

// Plays scripted replays on a ring fixture and samples what the match player shows at chosen
// times. A script is a list of step strings, and many checks compare the fixture's short state
// text, where the letters A to D stand for the figures in entrant order. Other checks read bar
// fills, labels or the wrestler objects behind them. A test builds its own ring, and some build a
// fresh one per case; where several replays share a ring, the point is what carries over between
// matches.
struct Moment {
  double at;
  const char* state;
};

// The entries run on one ring without a restart, so a table is listed in rising time. `entrants`
// sets how many figures the state text covers, which may be more than the match has.
void ExpectTimeline(RingFixture& ring, const std::vector<Moment>& moments, int entrants = 2) {
  for (const Moment& m : moments) {
    ring.At(m.at);
    EXPECT_EQ(ring.State(entrants), m.state) << "at " << m.at << " s";
  }
}

// The start step takes 0.5 s. The move then spends 1.5 s on the message and card, 1.5 s on the
// damage number and 2 s on the bars with the pause: 0.5 + 1.5 + 1.5 + 2 = 5.5, when the winner
// screen appears. Sampling 0.1 s before each change and again on it catches a phase that ends
// early or late.
TEST(MatchPlayer, MoveStepLastsFiveSecondsInThreePhasesAndThePause) {
  RingFixture ring;
  ring.Play(Replay().Script({Start(), Move(11, 12, 3, 12.7f, 187.3f, 1.2f, 1.1f), End(11)}));
  ExpectTimeline(ring, {
                           {0.0, "start"},
                           {0.4, "start"},
                           // The banner closes as the move begins.
                           {0.5, "msg atk:A card:B ind:B def:B"},
                           {1.9, "msg atk:A card:B ind:B def:B"},
                           // The card leaves, the damage number takes the marker's place.
                           {2.0, "atk:A dmg:B def:B"},
                           {3.4, "atk:A dmg:B def:B"},
                           // The bars, then the pause.
                           {3.5, ""},
                           {5.4, ""},
                           {5.5, "winner norow"},
                       });
}

// The two texts format the same float differently. The message keeps the fraction, while the
// number takes the floor: 12.5 gives 12, and -0.5 gives -1 rather than 0. The 1e20 row is far
// beyond a 64-bit integer, so the number cannot go through an integer type; its digits are the
// exact value of the nearest float.
TEST(MatchPlayer, MoveShowsTheDamageInItsMessageAndRoundedDownOnTheNumber) {
  struct Case {
    float damage;
    const char* message;
    const char* number;
  };
  const Case cases[] = {
      {12.7f, "Ace hits Blaze with a Card 3 for 12.7 damage!", "12"},
      {12.5f, "Ace hits Blaze with a Card 3 for 12.5 damage!", "12"},
      {12.0f, "Ace hits Blaze with a Card 3 for 12 damage!", "12"},
      {0.3f, "Ace hits Blaze with a Card 3 for 0.3 damage!", "0"},
      {-0.5f, "Ace hits Blaze with a Card 3 for -0.5 damage!", "-1"},
      {1e20f, "Ace hits Blaze with a Card 3 for 1e+20 damage!", "100000002004087734272"},
  };
  for (const Case& c : cases) {
    RingFixture ring;
    ring.Play(Replay().Script({Start(), Move(11, 12, 3, c.damage, 150, 1.2f, 1.1f), End(11)}));
    // The message is readable from 0.5 s and the number from 2.0 s, so each is sampled as its own
    // phase begins.
    ring.At(0.5);
    EXPECT_EQ(ring.Message(), c.message);
    ring.At(2.0);
    EXPECT_EQ(ring.TextAt(ring.Figure(1), "Damage/DamageText"), c.number) << c.damage;
  }
}

// The attacker here is wrestler 12, so the roles are the reverse of the other move tests: Blaze
// attacks, and Ace, figure 0, carries the card, the marker and the damage number.
TEST(MatchPlayer, GimmickMoveBlastsWithoutAMoveCard) {
  RingFixture ring;
  // Card id 99 is in no replay: a gimmick move does not read it.
  std::string step = Gimmick(12, 11, 4, 8.5f, 191.5f, 1.3f, 1.05f);
  // Puts the extra field just before the step's last character, its closing brace, so the JSON
  // stays valid.
  step.insert(step.size() - 1, R"(,"move_card_id":99)");
  ring.Play(Replay().Script({Start(), step, End(12)}));
  ring.At(0.5);
  EXPECT_EQ(ring.State(), "msg card:A ind:A def:A atk:B");
  EXPECT_EQ(ring.Message(), "Blaze blasts Ace for 8.5 damage!");
  ring.At(2.0);
  EXPECT_EQ(ring.TextAt(ring.Figure(0), "Damage/DamageText"), "8");
  ring.At(5.5);
  EXPECT_EQ(ring.State(), "winner norow");
  // The streamed text is evaluated only when the check fails, that is when there is a warning to
  // read, so front() is not called on an empty list.
  EXPECT_EQ(ring.Warnings(), 0) << ring.log.Messages(LogLevel::Warning).front();
}

TEST(MatchPlayer, BarsShowHealthOverTwoHundredAndMomentumFromOneToTwo) {
  struct Case {
    float health, fromMom, toMom;
    float hp, attackMomentum, defendMomentum;
  };
  const Case cases[] = {
      {50, 1.5f, 1.0f, 0.25f, 0.5f, 0.0f},
      {0, 2.0f, 1.25f, 0.0f, 1.0f, 0.25f},
      {200, 1.0f, 2.0f, 1.0f, 0.0f, 1.0f},
      // Handed to the image as computed; the image keeps 0..1.
      {250, 2.5f, 0.5f, 1.0f, 1.0f, 0.0f},
      {-10, 3.0f, -1.0f, 0.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    RingFixture ring;
    ring.Play(Replay().Script({Start(), Move(11, 12, 3, 10, c.health, c.fromMom, c.toMom), End(11)}));
    ring.At(3.4);
    EXPECT_FLOAT_EQ(ring.Fill(1, "NamePlate/HPBar"), 1.0f) << "health waits for the bars phase";
    ring.At(3.5);
    EXPECT_FLOAT_EQ(ring.Fill(1, "NamePlate/HPBar"), c.hp) << c.health;
    EXPECT_FLOAT_EQ(ring.Fill(0, "NamePlate/Momentum/MomentumBar"), c.attackMomentum) << c.fromMom;
    EXPECT_FLOAT_EQ(ring.Fill(1, "NamePlate/Momentum/MomentumBar"), c.defendMomentum) << c.toMom;
    EXPECT_FLOAT_EQ(ring.Fill(0, "NamePlate/HPBar"), 1.0f) << "the attacker's health bar is not touched";
  }
}

// The wrestler objects change as the move step begins at 0.5 s, three seconds before the bars show
// it. Code that reads health during a move therefore sees the result, not what is on screen.
TEST(MatchPlayer, MoveStoresTheNewValuesOnTheWrestlersAtOnce) {
  RingFixture ring;
  ring.Play(Replay().Script({Start(), Move(11, 12, 3, 10, 150, 1.4f, 1.1f), End(11)}));
  auto ace = ring.player.WrestlerById(11);
  auto blaze = ring.player.WrestlerById(12);
  ASSERT_TRUE(ace && blaze);
  EXPECT_EQ(blaze->health, 200.f);
  EXPECT_EQ(blaze->momentum, 0.f);
  ring.At(0.5);
  EXPECT_EQ(blaze->health, 150.f);
  EXPECT_EQ(blaze->momentum, 1.1f);
  EXPECT_EQ(ace->momentum, 1.4f);
  EXPECT_EQ(ace->health, 200.f);
}

// The first match leaves Cruz at 40 health, a fill of 0.2, so the second setup has something to
// reset. Stored momentum returns to 0 but the drawn momentum bar is left alone, so the two may
// differ until a bars phase redraws that figure.
TEST(MatchPlayer, SetupResetsEachFigureForTheNextMatch) {
  RingFixture ring;
  ring.Play(Replay().Entrants(3).Script({Start(), Move(11, 13, 3, 10, 40, 1.4f, 1.1f), Pin(11, 13, true), End(11)}));
  ring.At(10.5);
  ASSERT_EQ(ring.State(3), "winner norow");
  ASSERT_FLOAT_EQ(ring.Fill(2, "NamePlate/HPBar"), 0.2f);
  ring.player.TriggerEndOfMatch();

  // A drawn momentum fill stays until the wrestler's first move step.
  ring.Figure(0).Find("NamePlate/Momentum/MomentumBar")->GetComponent<Image>()->SetFill(0.7f);
  ring.Play(Replay().Entrants(3).Script({Start(), Move(12, 13, 1, 5, 195, 1.2f, 1.1f), End(12)}));
  EXPECT_EQ(ring.State(3), "start");
  for (int i = 0; i < 3; ++i) {
    auto w = ring.player.WrestlerById(11 + i);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->health, 200.f);
    EXPECT_EQ(w->momentum, 0.f);
    EXPECT_EQ(w->findIndex, i);
    EXPECT_FLOAT_EQ(ring.Fill(i, "NamePlate/HPBar"), 1.0f);
    EXPECT_EQ(ring.TextAt(ring.Figure(i), "NamePlate/Name"), Replay::kNames[i]);
  }
  EXPECT_FLOAT_EQ(ring.Fill(0, "NamePlate/Momentum/MomentumBar"), 0.7f);
  for (size_t i = 3; i < MatchRing::kWrestlerViews; ++i) EXPECT_FALSE(ring.Figure(static_cast<int>(i)).ActiveSelf());
  // At 3.5 s the bars of the second match's move are drawn for wrestlers 12 and 13 only, which
  // leaves Ace's fill as it was.
  ring.At(3.5);
  EXPECT_FLOAT_EQ(ring.Fill(0, "NamePlate/Momentum/MomentumBar"), 0.7f) << "Ace has not moved yet";
}

// The widths follow 100 + 632 for each full pair, with the pairs counted by integer division: 2
// and 3 entrants give 732, 8 give 100 + 4 * 632 = 2628. An odd entrant adds no width.
TEST(MatchPlayer, ContentWidthHoldsOneColumnPerPairOfEntrants) {
  const std::pair<int, float> cases[] = {{2, 732}, {3, 732}, {4, 1364}, {5, 1364}, {6, 1996}, {7, 1996}, {8, 2628}};
  RingFixture ring;
  for (auto [entrants, width] : cases) {
    ring.Play(Replay().Entrants(entrants).Script({Start(), End(11)}));
    // The layout pass keeps the width: the box does not fit its content.
    ApplyLayout(ring.app.SceneRoot(), {0, 0, kCanvasWidth, kCanvasHeight});
    View& box = ring.player.wrestlersContentBox->GetView();
    EXPECT_FLOAT_EQ(box.worldRect.w, width) << entrants;
    EXPECT_FALSE(ring.player.wrestlersContentBox->fitContent);
    int shown = 0;
    for (const Ref<View>& v : ring.player.wrestlerObjects) shown += v->ActiveSelf();
    EXPECT_EQ(shown, entrants);
  }
}

TEST(MatchPlayer, CageAndRingBackgroundFollowEachMatch) {
  RingFixture ring;
  // Lists the shown backgrounds by their 1-based number, so one left over from an earlier match
  // would appear as an extra digit, such as "23".
  auto shownBackgrounds = [&] {
    std::string out;
    for (size_t i = 0; i < ring.player.ringBGs.size(); ++i)
      if (ring.player.ringBGs[i]->ActiveSelf()) out += std::to_string(i + 1);
    return out;
  };
  ring.Play(Replay().Cage().Background(2).Script({Start(), End(11)}));
  EXPECT_TRUE(ring.Shown("cageFront"));
  EXPECT_EQ(shownBackgrounds(), "2");
  ring.Play(Replay().Background(3).Script({Start(), End(11)}));
  EXPECT_FALSE(ring.Shown("cageFront"));
  EXPECT_EQ(shownBackgrounds(), "3");
  EXPECT_EQ(ring.Warnings(), 0);
  // A background the ring does not have: none is shown, with one warning.
  ring.Play(Replay().Background(9).Script({Start(), End(11)}));
  EXPECT_EQ(shownBackgrounds(), "");
  EXPECT_EQ(ring.Warnings(), 1);
}

TEST(MatchPlayer, StepTypesAreComparedExactlyAndAnyOtherPausesHalfASecond) {
  RingFixture ring;
  ring.Play(Replay().Script({Start(), R"({"type":"taunt"})", R"({"type":"Move","from_wrestler":11})", End(12)}));
  ring.At(1.4);
  EXPECT_EQ(ring.State(), "");
  ring.At(1.5);
  EXPECT_EQ(ring.State(), "winner norow");
  EXPECT_EQ(ring.Warnings(), 0);
}

TEST(MatchPlayer, WinnerScreenWaitsForItsButton) {
  RingFixture ring;
  ring.Play(Replay().Entrants(3).Script({Start(), End(13)}));
  ring.At(0.5);
  EXPECT_EQ(ring.State(3), "winner norow");
  EXPECT_EQ(ring.TextAt(*ring.player.winnerScreen, "WinnerNamePlate/WinnerName"), "Cruz");
  EXPECT_TRUE(ring.Shown("winnerScreen/WrestlerAvatar"));
  ring.At(60);
  EXPECT_EQ(ring.State(3), "winner norow");
  EXPECT_EQ(ring.finished, 0);
  // Index 0 is the start step and 1 the end step, so the position has stayed on the end step for
  // the whole minute.
  EXPECT_EQ(ring.player.CurrentIndex(), 1) << "no step past end_match is read";

  UiDriver driver(ring.app);
  ASSERT_TRUE(driver.Tap("matchViewerView/matchRing/winnerScreen/TriggerEndOfMatch"));
  EXPECT_EQ(ring.finished, 1);
  EXPECT_FALSE(ring.Shown("winnerScreen"));
}

// The first match is the larger one, so leftovers would show: figures C and D must be hidden and
// wrestler 14 must no longer be found.
TEST(MatchPlayer, OnePlayerPlaysMatchesInTurn) {
  RingFixture ring;
  ring.Play(Replay().Entrants(4).Script({Start(), End(14)}));
  ring.At(1);
  ring.player.TriggerEndOfMatch();
  ring.viewer.SetActive(false);  // the viewer closes
  ring.viewer.SetActive(true);
  ring.Play(Replay().Script({Start(), Move(12, 11, 2, 4, 196, 1.1f, 1.05f), End(12)}));
  EXPECT_EQ(ring.State(4), "start out:C out:D");
  EXPECT_FALSE(ring.player.WrestlerById(14)) << "the maps are replaced per match";
  ring.At(5.5);
  EXPECT_EQ(ring.TextAt(*ring.player.winnerScreen, "WinnerNamePlate/WinnerName"), "Blaze");
  // The count is 1 from the first match alone. The second has reached its winner screen, but its
  // button has not been pressed.
  EXPECT_EQ(ring.finished, 1);
}

}  // namespace
}  // namespace RingTest
