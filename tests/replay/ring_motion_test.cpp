// The motion the ring's scene gives the player's steps: an attack lunges
// toward the defender on either side, the damage number pops up and rises,
// and the bars slide to their new fill instead of jumping.
#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/layout.h"
#include "platform/render/tween_player.h"
#include "ring_fixture.h"

namespace RingTest {
namespace {

TweenPlayer& TweensOf(View& figure, const char* part) { return *figure.Find(part)->GetComponent<TweenPlayer>(); }

TEST(RingMotion, AnAttackLungesTowardTheDefender) {
  // Ace stands left of Blaze, Blaze left of Cruz on the first row.
  struct Case {
    int from, to;
    int attacker;
    float direction;  // +1 right, -1 left
  } cases[] = {{11, 12, 0, +1}, {12, 11, 1, -1}, {12, 11, 1, -1}, {11, 12, 0, +1}};
  for (const Case& c : cases) {
    RingFixture ring;
    ring.Play(Replay().Entrants(2).Script({Start(), Move(c.from, c.to, 3, 12, 188, 1.2f, 1.1f), End(11)}));
    ApplyLayout(ring.app.SceneRoot(), {0, 0, kCanvasWidth, kCanvasHeight});  // as the frame before drew it
    ring.At(0.5);
    TweenPlayer& lunge = TweensOf(ring.Figure(c.attacker), "WrestlerAvatar");
    ASSERT_EQ(lunge.LastPlayed(), "isAttacking");
    // Half way through the lunge the figure stands furthest out.
    float dx = lunge.PoseAt(ring.app.Now() + SecondsToTicks(0.05)).dx;
    EXPECT_GT(dx * c.direction, 40) << c.from << " on " << c.to;
  }
}

TEST(RingMotion, TheDamageNumberPopsAndTheBarsSlide) {
  RingFixture ring;
  ring.Play(Replay().Script({Start(), Move(11, 12, 3, 12.7f, 100, 1.2f, 1.5f), End(11)}));
  ring.At(2.0);  // the damage number has just come up
  TweenPlayer& pop = TweensOf(ring.Figure(1), "Damage");
  EXPECT_EQ(pop.LastPlayed(), "pop");
  EXPECT_TRUE(pop.Playing(ring.app.Now()));
  EXPECT_GT(pop.PoseAt(ring.app.Now() + SecondsToTicks(0.4)).scale, 1.1f) << "it pops up";

  View* hp = ring.Figure(1).Find("NamePlate/HPBar");
  auto* slide = hp->GetComponent<SlideFill>();
  ASSERT_NE(slide, nullptr);
  const Ticks drawn = ring.app.Now();
  EXPECT_FLOAT_EQ(slide->Shown(hp->GetComponent<Image>()->Fill(), drawn), 1) << "full before the bars move";
  ring.At(3.5);  // the bars take the new values
  EXPECT_FLOAT_EQ(hp->GetComponent<Image>()->Fill(), 0.5f);
  // Frame by frame, as the renderer asks.
  const Ticks now = ring.app.Now();
  EXPECT_FLOAT_EQ(slide->Shown(0.5f, now), 1) << "the slide starts where the bar stood";
  float early = slide->Shown(0.5f, now + SecondsToTicks(0.1));
  EXPECT_GT(early, 0.5f);
  EXPECT_LT(early, 1);
  EXPECT_FLOAT_EQ(slide->Shown(0.5f, now + SecondsToTicks(0.4)), 0.5f) << "settled after 0.3 s";
  EXPECT_TRUE(ring.Figure(1).Find("NamePlate/Momentum/MomentumBar")->GetComponent<SlideFill>());
}

}  // namespace
}  // namespace RingTest
