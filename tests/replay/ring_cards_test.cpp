// What the match player does to the views the ring carries: the move card on
// each figure (its mode, its drop-in and kick-out, its reset), the figures'
// attack and hit animations, the stat bars, and the winner plate's figure.
#include <gtest/gtest.h>

#include <algorithm>

#include "avatar/render_wrestler_avatar.h"
#include "avatar/render_wrestler_stats.h"
#include "models/card.h"
#include "models/wrestler.h"
#include "platform/animator.h"
#include "replay/render_move_card.h"
#include "ring_fixture.h"

namespace RingTest {
namespace {

// Checks the components on the ring's figures and winner plate while a match plays. The helpers
// fetch a component or count its animator triggers, and Mode() boils a card's many views down to
// one word. Tests play a script, advance with At() where time matters and read the components; a
// card reference is kept while the clock moves, so one card can be followed from its drop to its
// reset.
RenderMoveCard& CardOf(RingFixture& ring, int figure) {
  return *ring.Figure(figure).Find("MoveCard")->GetComponent<RenderMoveCard>();
}
// Takes any view that holds a WrestlerAvatar, so it serves the winner plate as well as the
// figures.
RenderWrestlerAvatar& AvatarOf(View& view) { return *view.Find("WrestlerAvatar")->GetComponent<RenderWrestlerAvatar>(); }
// Counts over the animator's whole trigger history, so 1 means fired exactly once, not merely
// fired.
int Fired(Component& c, const char* trigger) {
  const auto& history = c.GetComponent<Animator>()->History();
  return static_cast<int>(std::count(history.begin(), history.end(), trigger));
}
bool On(const Ref<View>& v) { return v && v->ActiveSelf(); }

// Which special card a card view draws, or its regular or gimmick mode.
std::string Mode(const RenderMoveCard& c) {
  // The first view found on names the mode, so the special cards are asked before the gimmick and
  // the regular backgrounds.
  if (On(c.escapeCard1)) return "escape";
  if (On(c.breakEscape1)) return "broken escape";
  if (On(c.pinCard1)) return "pin";
  if (On(c.breakPin1)) return "broken pin";
  if (On(c.eliminationCard1)) return "elimination";
  if (On(c.gimmickMoveWrap)) return "gimmick";
  if (On(c.regularBG) || On(c.finisherBG)) return "regular";
  return "blank";
}

// The move starts at 0.5 s and its card leaves 1.5 s later, at 2.0. The damage of 12.7 and the
// printed 17 differ, so a card showing the wrong one would fail.
TEST(RingCards, MoveDropsTheCardOnTheDefenderAndAnimatesBothFigures) {
  RingFixture ring;
  ring.Play(Replay().Script({Start(), Move(11, 12, 5, 12.7f, 187.3f, 1.2f, 1.1f, 17), End(11)}));
  ring.At(0.5);
  RenderMoveCard& card = CardOf(ring, 1);
  EXPECT_EQ(Mode(card), "regular");
  ASSERT_TRUE(card.moveCard);
  EXPECT_EQ(card.moveCard->id, 5);
  EXPECT_EQ(card.damage, 17) << "the card prints move_card_damage";
  EXPECT_EQ(Fired(card, "dropCard"), 1);
  EXPECT_EQ(Fired(AvatarOf(ring.Figure(0)), "isAttacking"), 1);
  EXPECT_EQ(Fired(AvatarOf(ring.Figure(1)), "isHit"), 1);
  EXPECT_EQ(Fired(AvatarOf(ring.Figure(0)), "isHit"), 0);
  EXPECT_EQ(Mode(CardOf(ring, 0)), "blank");
  ring.At(2.0);
  EXPECT_EQ(Mode(card), "blank") << "reset as it leaves";
  EXPECT_EQ(ring.Warnings(), 0);
}

TEST(RingCards, GimmickMoveDrawsItsPicture) {
  RingFixture ring;
  ring.Play(Replay().Script({Start(), Move(11, 12, 1, 5, 195, 1.1f, 1.1f), Gimmick(12, 11, 3, 8, 192, 1.2f, 1.1f),
                             Move(12, 11, 2, 5, 187, 1.3f, 1.05f), End(12)}));
  // A move step lasts 5 s: the first runs from 0.5 to 5.5, the gimmick move from there to 10.5.
  // Wrestler 11 defends in the last two, so both use the card of figure 0.
  ring.At(5.5);
  RenderMoveCard& card = CardOf(ring, 0);
  EXPECT_EQ(Mode(card), "gimmick");
  // The pictures are indexed from 0 and their ids from 1, so id 3 is element 2.
  EXPECT_TRUE(On(card.gimmickMoveCards.at(2)));
  EXPECT_EQ(card.gimmickMoveCardID, 3);
  ring.At(10.5);
  // The next move on the same card is a regular one again: the reset took the gimmick away.
  EXPECT_EQ(Mode(card), "regular");
  EXPECT_EQ(card.moveCard->id, 2);
}

// Each step starts at 0.5 s, but the third wrestler's card joins only with the second stage at
// 2.0, hence the later times. The broken pin shows even with `pinned` true.
TEST(RingCards, SpecialCardsOfPinsEscapesAndEliminations) {
  struct Case {
    const char* name;
    std::string step;
    double at;
    std::vector<const char*> modes;  // of figures A, B, C at that moment
  };
  const Case cases[] = {
      {"pin", Pin(11, 12, false), 0.5, {"blank", "pin", "blank"}},
      {"broken up on the count of two", Pin(11, 12, true, 13), 2.0, {"blank", "pin", "broken pin"}},
      {"escape", Escape(12, 12, false), 0.5, {"blank", "escape", "blank"}},
      {"escape stopped", Escape(12, 12, false, 13), 2.0, {"blank", "escape", "broken escape"}},
      {"elimination attempt", Eliminate(13, 11, false), 0.5, {"elimination", "blank", "blank"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RingFixture ring;
    ring.Play(Replay().Entrants(3).Script({Start(), c.step, End(11)}));
    ring.At(c.at);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Mode(CardOf(ring, i)), c.modes[static_cast<size_t>(i)]) << "figure " << i;
  }
}

// The dropped card gets its kick-out trigger at 3.5 s, when the count ends, and the reset follows
// 0.3 s later.
TEST(RingCards, KickOutFlingsThePinCardAndTheCleanUpResetsEveryCardOfThePin) {
  RingFixture ring;
  ring.Play(Replay().Entrants(3).Script({Start(), Pin(11, 12, false, 13), End(11)}));
  ring.At(0.5);
  RenderMoveCard& pinned = CardOf(ring, 1);
  EXPECT_EQ(Fired(pinned, "dropCard"), 1);
  EXPECT_EQ(Fired(pinned, "kickout"), 0);
  ring.At(3.5);
  EXPECT_EQ(Fired(pinned, "kickout"), 1);
  EXPECT_EQ(Fired(CardOf(ring, 2), "kickout"), 0);
  ring.At(3.8);
  for (int i = 0; i < 3; ++i) {
    RenderMoveCard& c = CardOf(ring, i);
    EXPECT_EQ(Mode(c), "blank") << i;
    // A blank drawing alone would not prove the reset, because these flags are kept apart from the
    // views.
    EXPECT_FALSE(c.isPinAttempt || c.breakUpPinAttempt) << i;
  }
}

// Unlike a kick-out, a count of three leaves figure C out of its clean-up at 5.0 s, so both its
// picture and its flag remain.
TEST(RingCards, CountOfThreeLeavesTheThirdWrestlersCardAsItIs) {
  RingFixture ring;
  ring.Play(Replay().Entrants(3).Script({Start(), Pin(11, 12, true, 13), End(11)}));
  ring.At(5.0);
  EXPECT_EQ(Mode(CardOf(ring, 1)), "blank");
  EXPECT_EQ(Mode(CardOf(ring, 2)), "broken pin");
  EXPECT_TRUE(CardOf(ring, 2).breakUpPinAttempt);
}

TEST(RingCards, FiguresAndStatBarsGetNoChampionAndNoCeilings) {
  RingFixture ring;
  // Every entrant of the fixture is a world champion with ceilings of 0.
  ring.Play(Replay().Entrants(3).Script({Start(), End(12)}));
  for (int i = 0; i < 3; ++i) {
    auto w = ring.player.WrestlerById(11 + i);
    RenderWrestlerAvatar& figure = AvatarOf(ring.Figure(i));
    EXPECT_EQ(figure.wrestlerAvatar, w->wrestlerAvatar);
    EXPECT_EQ(figure.isChampion, 0) << "the ring leaves the value the view was made with";
    EXPECT_FALSE(On(figure.WorldChampAll) || On(figure.WorldChampPow));
    auto* stats = ring.Figure(i).Find("NamePlate/Stats")->GetComponent<RenderWrestlerStats>();
    EXPECT_EQ(stats->wrestlerStats, w->wrestlerStats);
    EXPECT_EQ(stats->maxPowerhouse + stats->maxTechnical + stats->maxBrawling + stats->maxHighflying, 0);
    // The fixture sends technical 61; the text reads 6, not the raw stat.
    EXPECT_EQ(stats->technicalText->GetText(), "6");
  }
  // With no step between start and end, the winner plate is up at 0.5 s.
  ring.At(0.5);
  RenderWrestlerAvatar& winner = AvatarOf(*ring.player.winnerScreen);
  EXPECT_EQ(winner.wrestlerAvatar, ring.player.WrestlerById(12)->wrestlerAvatar);
  EXPECT_EQ(winner.isChampion, 0);
}

}  // namespace
}  // namespace RingTest
