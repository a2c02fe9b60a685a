// The move card view: its modes, frames, backgrounds, the maximum box, its
// reset and its animation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/log.h"
#include "support/quiet_log.h"
#include "platform/template.h"
#include "replay/move_card_fixture.h"

using Names = std::vector<std::string>;

namespace {
// Renders a move card built from plain views and compares the sorted names of its visible parts,
// the animator's trigger history and the warnings logged. Tests set the card's public fields, call
// Render, and sometimes call Reset to blank it. Much depends on what Render clears by itself and
// what stays until Reset, so several cases draw repeatedly on one card.
class MoveCardView : public ::testing::Test {
 protected:
  // Members are built in declaration order and destroyed in reverse, so this one is in place
  // before the app starts and until after it is gone.
  QuietLog quiet;
  App app;
};

// The case tables fill these fields by position, so swapping two of the bools would still compile
// but change what the rows mean.
struct Flags {
  bool escape = false, breakEscape = false, pin = false, breakPin = false, elimination = false;
  int gimmick = 0;
};

// Writes all six mode fields, so default flags also switch off an earlier mode. The move, the
// damage and the maximum-damage switch are left as they are.
void Apply(RenderMoveCard& c, const Flags& f) {
  c.isEscapeAttempt = f.escape;
  c.breakUpEscapeAttempt = f.breakEscape;
  c.isPinAttempt = f.pin;
  c.breakUpPinAttempt = f.breakPin;
  c.isEliminationAttempt = f.elimination;
  c.gimmickMoveCardID = f.gimmick;
}
}  // namespace

// The rows go from the strongest mode to the weakest, and rows also set weaker modes that must
// lose. The broken escape row, for example, sets both pin flags, elimination and gimmick 3, yet
// only the escape parts appear. A regular move is drawn when no flag is set and the gimmick number
// is 0.
TEST_F(MoveCardView, TheFirstModeThatHoldsIsDrawn) {
  struct Case {
    const char* what;
    Flags flags;
    Names shown;
  } cases[] = {
      {"escape above all", {true, true, true, true, true, 3}, {"escapeCard1", "escapeWrap"}},
      {"broken escape", {false, true, true, true, true, 3}, {"breakEscape1", "escapeWrap"}},
      {"pin over a gimmick", {false, false, true, false, false, 3}, {"pinCard1", "pinWrap"}},
      {"broken pin", {false, false, false, true, true, 3}, {"breakPin1", "pinWrap"}},
      {"elimination", {false, false, false, false, true, 3}, {"eliminationCard1", "eliminationWrap"}},
      {"gimmick", {false, false, false, false, false, 3}, {"Gimmick3", "damageText", "gimmickMoveWrap"}},
      {"regular", {}, {"Move7", "damageText", "moveNameText", "powerBG", "regularBG", "regularTop"}},
  };
  MoveCardFixture f = BuildMoveCard(app.SceneRoot());
  f.card->moveCard = MakeMove(7);
  f.card->damage = 23;
  for (const Case& c : cases) {
    f.card->Reset();
    // Gimmick 5 is drawn first and no Reset follows before the real case, so Render itself has to
    // hide the old gimmick picture, whatever the new mode is.
    Apply(*f.card, {.gimmick = 5});
    f.card->Render();  // another gimmick drawn before
    Apply(*f.card, c.flags);
    f.card->Render();
    EXPECT_EQ(f.Shown(), c.shown) << c.what;
  }
  EXPECT_EQ(f.card->damageText->GetText(), "23");
  EXPECT_EQ(f.card->moveNameText->GetText(), "Spinebuster");
}

// Only card type 2 gets the finisher frame; 0, 1 and 3 get the regular one. Wrestler types 1 to 4
// each have a background, while type 5, or no type at all, draws none and logs no warning.
TEST_F(MoveCardView, FrameByCardTypeAndBackgroundByWrestlerType) {
  struct Case {
    int cardType, style;
    Names shown;  // besides the picture, damage and name
  } cases[] = {
      {2, 3, {"brawlBG", "finisherBG", "finisherTop"}}, {1, 1, {"hfBG", "regularBG", "regularTop"}},
      {3, 2, {"powerBG", "regularBG", "regularTop"}},   {0, 4, {"regularBG", "regularTop", "techBG"}},
      {1, 5, {"regularBG", "regularTop"}},              {2, 0, {"finisherBG", "finisherTop"}},
  };
  MoveCardFixture f = BuildMoveCard(app.SceneRoot());
  LogCapture log;
  // The same card is redrawn without a Reset, so a frame or background left from the previous row
  // would show up as an extra name. The picture stays at 12 throughout because Render does not
  // clear move pictures.
  for (const Case& c : cases) {
    f.card->moveCard = MakeMove(12, c.cardType, c.style);
    f.card->Render();
    Names expected = c.shown;
    for (const char* always : {"Move12", "damageText", "moveNameText"}) expected.push_back(always);
    // Shown() returns its names sorted, so the expected list must be in the same order to compare
    // equal.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(f.Shown(), expected) << c.cardType << " / " << c.style;
  }
  EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
}

// The switch can only bring the box up. Clearing it, or changing to a pin, leaves the box visible
// through later renders, so a card that is used again needs a Reset to lose it.
TEST_F(MoveCardView, TheMaximumBoxStaysUntilReset) {
  MoveCardFixture f = BuildMoveCard(app.SceneRoot());
  f.card->moveCard = MakeMove(3);
  f.card->showMaxDamage = true;
  f.card->Render();
  EXPECT_TRUE(f.card->maxDamage->ActiveSelf());
  EXPECT_EQ(f.card->maxDamageText->GetText(), "40");
  f.card->showMaxDamage = false;
  f.card->Render();
  EXPECT_TRUE(f.card->maxDamage->ActiveSelf());
  f.card->isPinAttempt = true;  // no mode hides it either
  f.card->Render();
  EXPECT_TRUE(f.card->maxDamage->ActiveSelf());
  f.card->Reset();
  EXPECT_FALSE(f.card->maxDamage->ActiveSelf());
}

TEST_F(MoveCardView, ResetBlanksTheCardAndKeepsItsMoveDamageAndAnimation) {
  MoveCardFixture f = BuildMoveCard(app.SceneRoot());
  auto move = MakeMove(5, 2, 1);
  f.card->moveCard = move;
  f.card->damage = 31;
  f.card->shouldAnimate = true;
  f.card->showMaxDamage = true;
  f.card->Render();
  f.card->AnimateKickout();
  // Turns on every mode after the last render, so the checks below show that Reset clears the
  // fields as well as the views.
  Apply(*f.card, {true, true, true, true, true, 2});
  f.card->Reset();
  EXPECT_EQ(f.Shown(), Names{});
  EXPECT_EQ(f.card->moveCard, move);
  EXPECT_EQ(f.card->damage, 31);
  EXPECT_TRUE(f.card->shouldAnimate);
  EXPECT_FALSE(f.card->showMaxDamage);
  EXPECT_FALSE(f.card->isEscapeAttempt || f.card->breakUpEscapeAttempt || f.card->isPinAttempt ||
               f.card->breakUpPinAttempt || f.card->isEliminationAttempt);
  EXPECT_EQ(f.card->gimmickMoveCardID, 0);
  EXPECT_FALSE(f.anim->IsSet("dropCard"));
  EXPECT_FALSE(f.anim->IsSet("kickout"));
  // The kept move is drawn again, and still drops in.
  f.card->Render();
  EXPECT_EQ(f.Shown(), (Names{"Move5", "damageText", "finisherBG", "finisherTop", "hfBG", "moveNameText"}));
  // The history keeps triggers that were later cleared: the first drop and the kickout remain in
  // it after Reset, followed by the drop of the second render.
  EXPECT_EQ(f.anim->History(), (Names{"dropCard", "kickout", "dropCard"}));
}

// A kickout trigger still set from earlier would compete with the drop, so an animated render
// clears it first. Clearing adds nothing to the history, which is why only the two triggers that
// were set are listed.
TEST_F(MoveCardView, AnAnimatedRenderClearsTheKickoutAndDropsTheCard) {
  MoveCardFixture f = BuildMoveCard(app.SceneRoot());
  f.card->gimmickMoveCardID = 2;
  f.card->Render();  // not animated
  EXPECT_EQ(f.anim->History(), Names{});
  f.card->AnimateKickout();
  ASSERT_TRUE(f.anim->IsSet("kickout"));
  f.card->AnimateCard();
  f.card->Render();
  EXPECT_FALSE(f.anim->IsSet("kickout"));
  EXPECT_TRUE(f.anim->IsSet("dropCard"));
  EXPECT_EQ(f.anim->History(), (Names{"kickout", "dropCard"}));
}

// With no move to draw, Render stops before the maximum box and the animation, even though both
// are switched on, and it logs nothing.
TEST_F(MoveCardView, ARegularCardWithoutAMoveStaysBlankAndStill) {
  MoveCardFixture f = BuildMoveCard(app.SceneRoot());
  f.card->moveCard = MakeMove(9);
  f.card->Render();
  f.card->moveCard = nullptr;
  f.card->shouldAnimate = true;
  f.card->showMaxDamage = true;
  LogCapture log;
  f.card->Render();
  // Render hides the frame, texts and backgrounds; only Reset hides the move
  // pictures (the match player resets a card before its next use).
  EXPECT_EQ(f.Shown(), Names{"Move9"});
  EXPECT_EQ(f.anim->History(), Names{});
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MoveCardView, ACardShownAndRenderedInOneCallDropsIn) {
  // A cloned card is woken before the clone call returns; a match player that
  // shows and renders it at once, before its first frame, must not lose the drop.
  Template tmpl("MoveCard", [](View& root) { BuildMoveCardInto(root); });
  View& holder = app.SceneRoot().CreateChild("Holder");
  // The clone is made under a hidden holder, so the card becomes visible only when the holder is
  // shown, just before the render.
  holder.SetActive(false);
  Ref<RenderMoveCard> card = InstantiateAs<RenderMoveCard>(tmpl, holder);
  ASSERT_TRUE(card);
  holder.SetActive(true);
  card->moveCard = MakeMove(4);
  card->AnimateCard();
  card->Render();
  Animator* anim = card->GetComponent<Animator>();
  EXPECT_EQ(anim->History(), Names{"dropCard"});
  // Lets the first frames run, which must not play the drop a second time.
  app.Advance(0.5);
  EXPECT_EQ(anim->History(), Names{"dropCard"});
}

// The animator does not exist yet when the card is added, so the card has to look for it later
// than that; a result kept from its creation would miss it.
TEST_F(MoveCardView, AnAnimatorAddedAfterTheCardWokeStillPlays) {
  View& v = app.SceneRoot().CreateChild("Late");
  MoveCardFixture f = BuildMoveCardInto(v, false);
  auto& anim = v.AddComponent<Animator>();
  f.card->moveCard = MakeMove(1);
  f.card->shouldAnimate = true;
  f.card->Render();
  EXPECT_EQ(anim.History(), Names{"dropCard"});
}

// Pictures are numbered from 1, so with 24 moves and 6 gimmicks the ids 25, 0 and 7 have none. The
// card still draws its other parts and drops in. Gimmick 0 has no row because it means that the
// card is not a gimmick.
TEST_F(MoveCardView, NumbersBeyondThePicturesDrawTheRestWithOneWarning) {
  struct Case {
    const char* what;
    int move, gimmick;
    Names shown;
  } cases[] = {
      {"move beyond", kFixtureMoves + 1, 0, {"damageText", "moveNameText", "powerBG", "regularBG", "regularTop"}},
      {"move 0", 0, 0, {"damageText", "moveNameText", "powerBG", "regularBG", "regularTop"}},
      {"gimmick beyond", 1, kFixtureGimmicks + 1, {"damageText", "gimmickMoveWrap"}},
  };
  for (const Case& c : cases) {
    MoveCardFixture f = BuildMoveCard(app.SceneRoot());
    f.card->moveCard = MakeMove(c.move);
    f.card->gimmickMoveCardID = c.gimmick;
    f.card->shouldAnimate = true;
    // A new capture for each case starts the warning count from zero.
    LogCapture log;
    f.card->Render();
    EXPECT_EQ(f.Shown(), c.shown) << c.what;
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u) << c.what;
    EXPECT_EQ(f.anim->History(), Names{"dropCard"}) << c.what;
  }
}

// The single warning covers both calls: Render asks for a drop that cannot play, and Reset must
// not add a second warning when there is no animator to clear.
TEST_F(MoveCardView, ACardWithoutAnimatorWarnsWhenItWouldMove) {
  MoveCardFixture f = BuildMoveCard(app.SceneRoot(), false);
  f.card->moveCard = MakeMove(2);
  f.card->shouldAnimate = true;
  LogCapture log;
  f.card->Render();
  f.card->Reset();
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
}
