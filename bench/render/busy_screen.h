/*
 * Fills a given root with a fixed scene: Build adds one child and places first the images, then
 * the texts, through Box. Variety comes from the loop index alone, so each call makes the same
 * scene.
 */
#pragma once
// The busy screen of the renderer's benchmarks: 300 images (SVG artwork and
// rounded panels, some partly filled) and 50 wrapped texts, a heavier screen
// than any of the game's.
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/text.h"
#include "platform/view.h"

namespace BusyScreen {
inline RectTransform Box(float x, float y, float w, float h) {
  return RectTransform::At({0, 0}, {w, h}, {x, y}, {0, 0});
}

inline void Build(View& root) {
  const std::vector<std::string> sprites = {
      "icons/coins", "icons/inbox", "icons/check", "icons/error", "icons/medal_1", "icons/style_brawler",
      "heads/1",     "heads/5",     "bodies/powera", "moves/3",   "moves/9",       "gimmicks/2",
      "cards/pin",   "shows/2",     "icons/trainer", "icons/world_title"};
  View& screen = root.CreateChild("Busy", RectTransform::Fill());
  for (int i = 0; i < 300; ++i) {
    // Fifteen columns and twenty rows: image 47 is in column 2, row 3, at 144, 288.
    float x = static_cast<float>((i % 15) * 72), y = static_cast<float>((i / 15) * 96);
    View& v = screen.CreateChild("Image" + std::to_string(i), Box(x, y, 68, 88));
    if (i % 3 == 0) {
      auto& panel = v.AddComponent<Image>(Color::Hex("#272B40"));
      panel.cornerRadius = 16;
      panel.outline = Color::Hex("#3A3F5C");
      panel.outlineWidth = 4;
      if (i % 6 == 0) {
        panel.fillMethod = FillMethod::Horizontal;
        // Fills run from 0.3 to 0.9, never full: image 6 gets 0.9, image 12 gets 0.8.
        panel.SetFill(0.3f + (i % 7) / 10.f);
      }
    } else {
      // The list is shorter than the image count, so artwork repeats across the screen.
      v.AddComponent<Image>(sprites[i % sprites.size()]);
    }
  }
  for (int i = 0; i < 50; ++i) {
    TextStyle style;
    style.size = i % 2 ? 28 : 40;
    style.bold = i % 3 == 0;
    View& v = screen.CreateChild("Text" + std::to_string(i), Box(static_cast<float>((i % 2) * 540), i * 38.f, 520, 80));
    // The number makes each string different, so no two texts are alike.
    v.AddComponent<Text>("Wrestler " + std::to_string(i) + " won 12,500 coins at Friday Night Brawl", style);
  }
}

}  // namespace BusyScreen
