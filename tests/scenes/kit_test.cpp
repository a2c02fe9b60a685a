// The kit's pieces as a player meets them: a greyed-out button looks grey
// and takes no tap, and comes back in its own colours.
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"

using namespace Theme;

TEST(Kit, ADisabledButtonIsGreyAndGetsItsOwnLookBack) {
  App app;
  View& root = app.SceneRoot();
  struct Case {
    const char* name;
    Kit::ButtonHandle button;
  } cases[] = {
      {"primary", Kit::PrimaryButton(root, "P", "Hire", Kit::At({0, 0}, {400, kButtonHeight}))},
      {"secondary", Kit::SecondaryButton(root, "S", "Cancel", Kit::At({0, 0}, {400, kButtonHeight}))},
  };
  for (const Case& c : cases) {
    const Color fill = c.button.image.color, outline = c.button.image.outline, label = c.button.label.text.style.color;
    const float width = c.button.image.outlineWidth;
    // Greying out twice must still remember the colours at rest.
    Kit::SetButtonEnabled(c.button, false);
    Kit::SetButtonEnabled(c.button, false);
    EXPECT_FALSE(c.button.button.CanClick()) << c.name;
    EXPECT_EQ(c.button.image.color, kRaised) << c.name;
    EXPECT_EQ(c.button.label.text.style.color, kMuted) << c.name;
    EXPECT_EQ(c.button.image.color.a, 255) << c.name << ": grey, not faded";
    Kit::SetButtonEnabled(c.button, true);
    EXPECT_TRUE(c.button.button.CanClick()) << c.name;
    EXPECT_EQ(c.button.image.color, fill) << c.name;
    EXPECT_EQ(c.button.image.outline, outline) << c.name;
    EXPECT_EQ(c.button.image.outlineWidth, width) << c.name;
    EXPECT_EQ(c.button.label.text.style.color, label) << c.name;
  }
}
