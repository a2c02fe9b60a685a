/*
 * Checks how tweens turn a moment in time into a pose. A tween is registered under a name, started
 * by an Animator trigger of that name on the same view or by Play, and then sampled with PoseAt.
 * Sampling takes any time, so most checks look ahead of the app's clock without advancing it. The
 * drawing list applies the pose, while the list used for taps leaves it out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/animator.h"
#include "platform/app.h"
#include "platform/layout.h"
#include "platform/render/draw_list.h"
#include "platform/render/tween_player.h"
#include "platform/view.h"

TEST(TweenPlayer, TriggersPlayTheirTweensAndTheAnimatorKeepsItsRecord) {
  App app;
  View& card = app.SceneRoot().CreateChild("MoveCard", RectTransform::At({0, 0}, {200, 300}, {100, 100}, {0, 0}));
  auto& anim = card.AddComponent<Animator>();
  auto& tweens = card.AddComponent<TweenPlayer>();
  tweens.Add("dropCard", {TweenKind::DropIn, 0.3});
  tweens.Add("kickout", {TweenKind::KickAway, 0.3});
  tweens.Add("isHit", {TweenKind::Shake, 0.3});

  EXPECT_FLOAT_EQ(tweens.PoseAt(app.Now()).dy, 0);  // nothing played yet
  anim.SetTrigger("dropCard");
  Ticks start = app.Now();
  EXPECT_LT(tweens.PoseAt(start).dy, -100);  // starts above its place
  EXPECT_TRUE(tweens.Playing(start + SecondsToTicks(0.1)));
  // 0.3 s is the full length of the tween, so this samples its very end.
  TweenPose landed = tweens.PoseAt(start + SecondsToTicks(0.3));
  EXPECT_FLOAT_EQ(landed.dy, 0);
  EXPECT_FLOAT_EQ(landed.alpha, 1);
  EXPECT_TRUE(anim.IsSet("dropCard"));  // listened to, not consumed

  // Moves the clock well past the 0.3 s drop, so the next trigger starts from a card at rest.
  app.Advance(1);
  anim.SetTrigger("kickout");
  TweenPose gone = tweens.PoseAt(app.Now() + SecondsToTicks(2));
  EXPECT_LT(gone.dy, -500);
  EXPECT_FLOAT_EQ(gone.alpha, 0);  // stays away until the next tween

  anim.SetTrigger("isAttacking");  // no tween for it: the pose stays
  EXPECT_EQ(tweens.LastPlayed(), "kickout");
  anim.SetTrigger("isHit");
  EXPECT_NE(tweens.PoseAt(app.Now() + SecondsToTicks(0.05)).dx, 0);
  EXPECT_NEAR(tweens.PoseAt(app.Now() + SecondsToTicks(0.3)).dx, 0, 1e-3);
}

TEST(TweenPlayer, MovesTheDrawingButNotWhereTapsLand) {
  App app;
  View& card = app.SceneRoot().CreateChild("Card", RectTransform::At({0, 0}, {200, 300}, {100, 100}, {0, 0}));
  View& label = card.CreateChild("Label", RectTransform::Fill());
  card.AddComponent<Animator>();
  card.AddComponent<TweenPlayer>().Add("dropCard", {TweenKind::DropIn, 0.3});
  card.GetComponent<Animator>()->SetTrigger("dropCard");
  Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
  std::vector<DrawItem> drawn, hit;
  // The flag beside the time asks for tween poses: true gives what is drawn, false the plain
  // layout. The drawn list is taken 0.1 s into the 0.3 s drop.
  ListRootChildren(app.SceneRoot(), canvas, {app.Now() + SecondsToTicks(0.1), true}, drawn);
  ListRootChildren(app.SceneRoot(), canvas, {app.Now(), false}, hit);
  ASSERT_EQ(drawn.size(), 2u);
  // The label fills the card, whose resting y is 100, so a smaller y can only come from the
  // parent's tween.
  EXPECT_LT(drawn[1].rect.y, 100);  // the child moves with its parent
  EXPECT_EQ(drawn[1].view, &label);
  EXPECT_FLOAT_EQ(hit[1].rect.y, 100);
}

TEST(TweenPlayer, ALungeTurnedRoundMidwayGoesTheOtherWayAndASlideInSettles) {
  App app;
  View& figure = app.SceneRoot().CreateChild("Figure");
  auto& tweens = figure.AddComponent<TweenPlayer>();
  tweens.Add("isAttacking", {TweenKind::Lunge, 0.3, 120});
  tweens.Add("stepIn", {TweenKind::SlideIn, 0.4, 600});
  Ticks start = app.Now();
  tweens.Play("isAttacking");
  // Halfway through 0.3 s the lunge is at its full distance of 120.
  EXPECT_NEAR(tweens.PoseAt(start + SecondsToTicks(0.15)).dx, 120, 1e-3);
  // Changes the tween already under way: the same instant now gives -120 where it gave 120.
  tweens.SetDistance("isAttacking", -120);  // the defender stands to the left
  EXPECT_NEAR(tweens.PoseAt(start + SecondsToTicks(0.15)).dx, -120, 1e-3);
  EXPECT_NEAR(tweens.PoseAt(start + SecondsToTicks(0.3)).dx, 0, 1e-3);

  // The clock has not been advanced, so this tween also begins at `start`.
  tweens.Play("stepIn");
  TweenPose first = tweens.PoseAt(start);
  EXPECT_FLOAT_EQ(first.dx, -600);  // starts to the left, unseen
  EXPECT_FLOAT_EQ(first.alpha, 0);
  // Half of the 0.4 s has passed. Only the bounds are checked, which leaves the easing curve free.
  TweenPose half = tweens.PoseAt(start + SecondsToTicks(0.2));
  EXPECT_GT(half.dx, -600);
  EXPECT_LT(half.dx, 0);
  TweenPose settled = tweens.PoseAt(start + SecondsToTicks(1));
  EXPECT_FLOAT_EQ(settled.dx, 0);
  EXPECT_FLOAT_EQ(settled.alpha, 1);
}
