// What a player touches and reads is big enough: every active button at
// least 132 units on each side and every text at least 32 units high, as
// drawn (a scaled piece counts at its drawn size), on the kit showcase, the
// gallery and "Main" with each tab open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "platform/button.h"
#include "platform/layout.h"
#include "platform/render/draw_list.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/theme.h"
#include "scenes/showcase/gallery.h"
#include "scenes/showcase/kit_showcase.h"
#include "support/quiet_log.h"

namespace {
// Every button under the minimum target and every text under the minimum
// caption among the views drawn now, by path.
std::vector<std::string> Undersized(App& app) {
  std::vector<DrawItem> items;
  const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
  for (View* root : {&app.SceneRoot(), &app.KeptRoot()}) ListRootChildren(*root, canvas, {app.Now(), false}, items);
  std::vector<std::string> out;
  for (const DrawItem& item : items) {
    View& v = *item.view;
    if (!v.ActiveInHierarchy() || item.alpha <= 0) continue;
    if (auto* b = v.GetComponent<Button>(); b && b->CanClick()) {
      // Half a unit of slack for layout rounding.
      if (item.rect.w < Theme::kTouch - 0.5f || item.rect.h < Theme::kTouch - 0.5f)
        out.push_back(v.Path() + ": button " + std::to_string(static_cast<int>(item.rect.w)) + " x " +
                      std::to_string(static_cast<int>(item.rect.h)));
    }
    if (auto* t = v.GetComponent<Text>(); t && !t->text.empty() && t->style.size * item.scale < Theme::kCaptionSize - 0.5f)
      out.push_back(v.Path() + ": text \"" + t->text.substr(0, 24) + "\" at " +
                    std::to_string(static_cast<int>(t->style.size * item.scale)));
  }
  return out;
}

std::string Listed(const std::vector<std::string>& found) {
  std::string s;
  for (const auto& f : found) s += "\n  " + f;
  return s;
}
}  // namespace

TEST(TouchTargets, TheShowcaseAndTheGalleryAreEasyToTapAndRead) {
  QuietLog quiet;
  for (bool gallery : {false, true}) {
    App app;
    if (gallery)
      RegisterGallery(app), app.LoadScene(kGalleryScene);
    else
      RegisterKitShowcase(app), app.LoadScene(kKitShowcaseScene);
    app.Advance(0.5);
    auto found = Undersized(app);
    EXPECT_TRUE(found.empty()) << (gallery ? "gallery" : "showcase") << Listed(found);
  }
}

TEST_F(GameTest, MainWithEachTabIsEasyToTapAndRead) {
  EnterMain();
  for (const char* tab : {"WrestlersTab", "TrainTab", "StoreTab", "CommunityTab"}) {
    Tap(std::string("tabsComp/Tabs/") + tab);
    Pass(3.0);
    auto found = Undersized(*app_);
    EXPECT_TRUE(found.empty()) << tab << Listed(found);
  }
}
