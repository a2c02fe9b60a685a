// The gallery builds every piece in every form without a warning, and its
// motion buttons play the figure's and the card's tweens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/app.h"
#include "platform/log.h"
#include "support/quiet_log.h"
#include "platform/ui_driver.h"
#include "scenes/showcase/gallery.h"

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
  for (const char* button : {"Hit", "Attack", "Kick", "Drop"}) {
    UiResult tap = ui.Tap(motion + button);
    EXPECT_TRUE(tap) << tap.error;
  }
  auto* figure = ui.Find(motion + "Figure")->GetComponent<Animator>();
  auto* card = ui.Find(motion + "MoveCard")->GetComponent<Animator>();
  EXPECT_EQ(figure->History(), (std::vector<std::string>{"isHit", "isAttacking"}));
  EXPECT_EQ(card->History(), (std::vector<std::string>{"dropCard", "kickout", "dropCard"}));
}
