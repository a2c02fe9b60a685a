// The damage number on a move card reads against what it is drawn on: the
// card is drawn offscreen in every frame it can have, its number taken out,
// and the colours under where the number stands are compared with the
// number's colour (relative luminance contrast, 4.5:1 or more).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/app.h"
#include "platform/layout.h"
#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"
#include "platform/text.h"
#include "platform/view.h"
#include "replay/render_move_card.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/renderer_look.h"
#include "scenes/pieces/move_card.h"
#include "scenes/showcase/gallery_samples.h"
#include "support/quiet_log.h"

namespace {
double Channel(double c) {
  c /= 255;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(uint8_t r, uint8_t g, uint8_t b) {
  return 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b);
}
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }
}  // namespace

TEST(MoveCardContrast, TheDamageNumberReadsOnEveryFrame) {
  QuietLog quiet;
  struct Case {
    const char* frame;
    int type;   // 1 regular, 2 finisher; 0 with a gimmick
    int style;  // the type plate: 1..4, anything else none
    int gimmick;
  } cases[] = {
      {"high-flyer plate", 1, 1, 0}, {"powerhouse plate", 1, 2, 0}, {"brawler plate", 1, 3, 0},
      {"technical plate", 1, 4, 0},  {"regular, no plate", 1, 5, 0}, {"finisher", 2, 1, 0},
      {"gimmick", 0, 0, 1},
  };
  Offscreen screen(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
  ASSERT_TRUE(screen.Ok());
  Renderer renderer(screen.Renderer(), RINGVALE_ASSET_DIR, Theme::Look());
  for (const Case& c : cases) {
    App app;
    View& root = app.SceneRoot().CreateChild("Root", RectTransform::Fill());
    Ref<RenderMoveCard> card =
        Pieces::MoveCard(root, "Card", Kit::At({0, 0}, {Pieces::kMoveCardWidth, Pieces::kMoveCardHeight}, {0, 0}, {0, 0}));
    ASSERT_TRUE(card);
    if (c.gimmick == 0) card->moveCard = GallerySamples::Move(3, "Haymaker", c.type, c.style, 20);
    card->gimmickMoveCardID = c.gimmick;
    card->damage = 12;
    card->Render();
    ASSERT_TRUE(card->damageText && card->damageText->GetView().ActiveInHierarchy()) << c.frame;
    const Color text = card->damageText->style.color;
    card->damageText->SetText("");
    renderer.DrawTree(root, screen.Width(), screen.Height(), 0);
    const Rect box = card->damageText->GetView().worldRect;
    // The middle of the number's box, where its strokes stand.
    double worst = 100;
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) {
        int x = static_cast<int>(box.x + box.w * (0.3 + 0.1 * i)), y = static_cast<int>(box.y + box.h * (0.3 + 0.1 * j));
        uint32_t p = screen.Pixel(x, y);
        double under = Luminance((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        worst = std::min(worst, Contrast(under, Luminance(text.r, text.g, text.b)));
      }
    EXPECT_GE(worst, 4.5) << c.frame;
    std::printf("  %-18s damage contrast %.1f:1\n", c.frame, worst);
  }
}
