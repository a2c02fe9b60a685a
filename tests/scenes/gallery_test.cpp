// The gallery builds every piece in every form without a warning, and its
// motion buttons play the figure's and the card's tweens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/render/input_router.h"
#include "platform/ui_driver.h"
#include "scenes/showcase/gallery.h"
#include "support/quiet_log.h"

TEST(Gallery, BuildsEveryPieceWithoutAWarningAndPlaysItsMotion) {
  QuietLog quiet;
  App app;
  RegisterGallery(app);
  LogCapture log;
  app.LoadScene(kGalleryScene);
  app.Advance(0.5);
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;

  UiDriver ui(app);
  const std::string motion = "Gallery/Body/List/Content/Motion/";
  // The motion row is far down the list: a player drags it into view first.
  InputRouter& finger = ui.Input();
  for (int drag = 0; drag < 40 && finger.TouchArea(*ui.Find(motion + "Drop")).h < 100; ++drag) {
    finger.PointerDown({540, 1400});
    finger.PointerMove({540, 1000});
    finger.PointerUp({540, 1000});
  }
  for (const char* button : {"Hit", "Attack", "Kick", "Drop"}) {
    UiResult tap = ui.Tap(motion + button);
    EXPECT_TRUE(tap) << tap.error;
  }
  auto* figure = ui.Find(motion + "Figure")->GetComponent<Animator>();
  auto* card = ui.Find(motion + "MoveCard")->GetComponent<Animator>();
  EXPECT_EQ(figure->History(), (std::vector<std::string>{"isHit", "isAttacking"}));
  EXPECT_EQ(card->History(), (std::vector<std::string>{"dropCard", "kickout", "dropCard"}));
}
