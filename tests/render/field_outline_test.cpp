// A text field's outline says its state: the line colour at rest, the focus
// colour while it has the keyboard, and the error colour while its error
// line is shown, focused or not.
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"
#include "platform/text_input.h"
#include "platform/view.h"

TEST(FieldOutline, FollowsFocusAndTheErrorLine) {
  RendererLook look;
  look.focusOutline = Color::Hex("#00FF00");
  look.errorOutline = Color::Hex("#FF0000");
  const Color rest = Color::Hex("#0000FF");
  struct Case {
    bool focused, error;
    Color expected;
  } cases[] = {{false, false, rest},
               {true, false, look.focusOutline},
               {false, true, look.errorOutline},
               {true, true, look.errorOutline}};
  Offscreen screen(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
  ASSERT_TRUE(screen.Ok());
  Renderer renderer(screen.Renderer(), RINGVALE_ASSET_DIR, look);
  for (const Case& c : cases) {
    App app;
    View& root = app.SceneRoot().CreateChild("Root", RectTransform::Fill());
    RectTransform at = RectTransform::At({0, 0}, {600, 132}, {100, 100}, {0, 0});
    View& field = root.CreateChild("Field", at);
    auto& panel = field.AddComponent<Image>(Color::Hex("#202020"));
    panel.outline = rest;
    panel.outlineWidth = 12;
    auto& input = field.AddComponent<TextInput>();
    input.focused = c.focused;
    View& error = root.CreateChild("Error", RectTransform::At({0, 0}, {600, 64}, {100, 240}, {0, 0}));
    error.SetActive(c.error);
    input.errorLine = error;
    renderer.DrawTree(root, screen.Width(), screen.Height(), 0);
    uint32_t p = screen.Pixel(105, 166);  // inside the left edge's outline
    Color seen{static_cast<uint8_t>((p >> 16) & 0xFF), static_cast<uint8_t>((p >> 8) & 0xFF),
               static_cast<uint8_t>(p & 0xFF), 255};
    EXPECT_EQ(seen, c.expected) << "focused " << c.focused << ", error " << c.error;
  }
}
