#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/app.h"
#include "platform/image.h"
#include "platform/render/offscreen.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/render/tween_player.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "platform/view.h"

namespace {
// 540 x 960 output: one pixel is two view units.
constexpr int kW = 540, kH = 960;
constexpr Color kBackground = Color::Hex("#000000");
constexpr Color kRed = Color::Hex("#FF0000");

uint32_t Argb(Color c) { return 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b; }

struct Canvas {
  Offscreen target{kW, kH};
  Painter painter{target.Renderer(), RINGVALE_ASSET_DIR, FindFontFiles()};
  void Begin() { painter.BeginFrame(kW, kH, kBackground, kBackground); }
  uint32_t At(int x, int y) const { return target.Pixel(x, y); }
  // Pixels of row `y` (between x0 and x1) that are not the background.
  int Painted(int y, int x0 = 0, int x1 = kW) const {
    int n = 0;
    for (int x = x0; x < x1; ++x) n += At(x, y) != Argb(kBackground);
    return n;
  }
};
}  // namespace

TEST(Painter, FillFractionsOutsideZeroToOneAreClamped) {
  // A panel 400 units (200 px) wide at x = 100 units.
  struct Case {
    float fraction;
    int expectedPixels;
  } cases[] = {{-0.5f, 0}, {0.f, 0}, {0.25f, 50}, {0.5f, 100}, {1.f, 200}, {1.7f, 200}, {NAN, 0}};
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.Begin();
    canvas.painter.Panel({100, 100, 400, 100}, PanelLook{kRed}, Fill{FillMethod::Horizontal, c.fraction});
    EXPECT_EQ(canvas.Painted(75), c.expectedPixels) << "fraction " << c.fraction;
  }
  // Without a fill method the fraction is not looked at.
  Canvas canvas;
  canvas.Begin();
  canvas.painter.Panel({100, 100, 400, 100}, PanelLook{kRed}, Fill{FillMethod::None, 0.f});
  EXPECT_EQ(canvas.Painted(75), 200);
}

TEST(Painter, ImageFillIsClampedThroughTheViewTree) {
  App app;
  View& bar = app.SceneRoot().CreateChild("Bar", RectTransform::At({0, 0}, {400, 100}, {100, 100}, {0, 0}));
  auto& image = bar.AddComponent<Image>(kRed);
  image.fillMethod = FillMethod::Horizontal;
  for (float asked : {2.5f, -1.f}) {
    image.SetFill(asked);
    EXPECT_GE(image.Fill(), 0.f);
    EXPECT_LE(image.Fill(), 1.f);
    Offscreen target(kW, kH);
    Renderer renderer(target.Renderer(), RINGVALE_ASSET_DIR);
    renderer.look.background = kBackground;
    renderer.Draw(app, kW, kH);
    int painted = 0;
    for (int x = 0; x < kW; ++x) painted += target.Pixel(x, 75) == Argb(kRed);
    EXPECT_EQ(painted, asked > 1 ? 200 : 0) << "asked " << asked;
  }
}

TEST(Painter, RoundedCornersAreAntiAliased) {
  Canvas canvas;
  canvas.Begin();
  canvas.painter.Panel({100, 100, 400, 400}, PanelLook{Color::Hex("#FFFFFF"), 80});
  // The very corner is outside the rounding; the middle of the edge is full;
  // somewhere along the diagonal of the corner there are partial pixels.
  EXPECT_EQ(canvas.At(50, 50), Argb(kBackground));
  EXPECT_EQ(canvas.At(150, 51), Argb(Color::Hex("#FFFFFF")));
  int partial = 0;
  for (int i = 0; i < 40; ++i) {
    uint32_t p = canvas.At(50 + i, 50 + i) & 0xFF;
    partial += p > 0 && p < 255;
  }
  EXPECT_GT(partial, 0);
}

TEST(Painter, ScrollViewsClipTheirContent) {
  App app;
  View& list = app.SceneRoot().CreateChild("List", RectTransform::At({0, 0}, {1080, 400}, {0, 400}, {0, 0}));
  auto& scroll = list.AddComponent<ScrollView>();
  View& content = list.CreateChild("Content", RectTransform::At({0, 0}, {1080, 2000}, {0, 0}, {0, 0}));
  scroll.content = content;
  content.AddComponent<Image>(kRed);  // far taller than the list
  Offscreen target(kW, kH);
  Renderer renderer(target.Renderer(), RINGVALE_ASSET_DIR);
  renderer.look.background = kBackground;
  renderer.Draw(app, kW, kH);
  EXPECT_EQ(target.Pixel(10, 199), Argb(kBackground));  // just above the list
  EXPECT_EQ(target.Pixel(10, 200), Argb(kRed));
  EXPECT_EQ(target.Pixel(10, 399), Argb(kRed));
  EXPECT_EQ(target.Pixel(10, 400), Argb(kBackground));  // just below it
}

TEST(Painter, DrawsTextAndArtworkAtTheOutputSizeAndDropsCachesOnResize) {
  Canvas canvas;
  canvas.Begin();
  TextStyle style;
  style.size = 64;
  style.color = Color::Hex("#FFFFFF");
  canvas.painter.Text("Señor Relámpago", {0, 0, 1080, 200}, style);
  canvas.painter.Svg("icons/coins", {0, 400, 192, 192});
  EXPECT_GT(canvas.Painted(50), 0);
  EXPECT_GT(canvas.Painted(250, 0, 96), 10);
  size_t cached = canvas.painter.CachedTextureCount();
  EXPECT_GT(cached, 0u);
  EXPECT_TRUE(canvas.painter.HasSvg("icons/coins"));
  EXPECT_FALSE(canvas.painter.HasSvg("icons/none-such"));

  canvas.painter.BeginFrame(kW / 2, kH / 2, kBackground, kBackground);
  EXPECT_EQ(canvas.painter.CachedTextureCount(), 0u);
  // Half the output: the text is laid out again at half the pixel size.
  Vec2 small = canvas.painter.MeasureText("Ringvale", style, 0);
  canvas.painter.BeginFrame(kW, kH, kBackground, kBackground);
  Vec2 large = canvas.painter.MeasureText("Ringvale", style, 0);
  EXPECT_NEAR(small.x, large.x, large.x * 0.1f);  // the same size in view units
}

TEST(Painter, TheSameFrameGivesTheSamePixels) {
  auto draw = [](Offscreen& target) {
    Painter painter(target.Renderer(), RINGVALE_ASSET_DIR, FindFontFiles());
    painter.BeginFrame(kW, kH, kBackground, Color::Hex("#12131A"));
    painter.Panel({48, 48, 984, 300}, PanelLook{Color::Hex("#1D2030"), 24, Color::Hex("#3A3F5C"), 4});
    painter.Svg("bodies/powera", {100, 400, 400, 600});
    painter.Svg("icons/spinner", {600, 400, 200, 200}, {}, Fill{FillMethod::Radial, 0.6f}, 30);
    TextStyle style;
    style.bold = true;
    painter.Text("Hire Wrestler", {48, 48, 984, 300}, style);
  };
  Offscreen a(kW, kH), b(kW, kH);
  draw(a);
  draw(b);
  int differing = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) differing += a.Pixel(x, y) != b.Pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST(Painter, RadialFillCoversTheFractionOfATurn) {
  Canvas canvas;
  canvas.Begin();
  // A square sprite filled to a quarter turn from twelve o'clock: only the
  // top-right quarter is drawn.
  canvas.painter.Svg("icons/marker", {0, 0, 400, 400}, {}, Fill{FillMethod::Radial, 0.25f});
  EXPECT_NE(canvas.At(130, 70), Argb(kBackground));  // top right
  EXPECT_EQ(canvas.At(70, 70), Argb(kBackground));   // top left
  EXPECT_EQ(canvas.At(130, 130), Argb(kBackground)); // bottom right
}

TEST(Painter, PanelsCutByAClipKeepTheirMiddle) {
  // A rounded panel half inside the clip, across both axes: the part inside
  // is drawn in full, including the stretched middle of the nine-slice.
  Canvas canvas;
  canvas.Begin();
  canvas.painter.PushClip({0, 0, 300, 300});
  canvas.painter.Panel({100, 100, 400, 400}, PanelLook{kRed, 24});
  canvas.painter.PopClip();
  EXPECT_EQ(canvas.At(100, 100), Argb(kRed));  // middle, near the clip corner
  EXPECT_EQ(canvas.At(149, 100), Argb(kRed));
  EXPECT_EQ(canvas.At(100, 149), Argb(kRed));
  EXPECT_EQ(canvas.At(150, 100), Argb(kBackground));  // outside the clip
  EXPECT_EQ(canvas.Painted(100), 100);
  // A bar filled to 30% keeps its middle too.
  canvas.Begin();
  canvas.painter.Panel({0, 400, 1000, 40}, PanelLook{kRed, 16}, Fill{FillMethod::Horizontal, 0.3f});
  EXPECT_EQ(canvas.Painted(210), 150);
}

TEST(SlideFill, BarsSlideToTheirNewFillAndLandOnIt) {
  SlideFill slide(0.3);
  EXPECT_FLOAT_EQ(slide.Shown(0.2f, 0), 0.2f);  // the first value is shown as it is
  EXPECT_FLOAT_EQ(slide.Shown(0.8f, SecondsToTicks(1.0)), 0.2f);  // a new value starts from the old
  float mid = slide.Shown(0.8f, SecondsToTicks(1.15));
  EXPECT_GT(mid, 0.2f);
  EXPECT_LT(mid, 0.8f);
  EXPECT_FLOAT_EQ(slide.Shown(0.8f, SecondsToTicks(1.3)), 0.8f);
  EXPECT_FLOAT_EQ(slide.Shown(0.8f, SecondsToTicks(5)), 0.8f);
}

TEST(Renderer, AFrameThatLooksLikeTheLastIsNotDrawnAgain) {
  App app;
  View& panel = app.SceneRoot().CreateChild("Panel", RectTransform::At({0, 0}, {400, 100}, {100, 100}, {0, 0}));
  auto& image = panel.AddComponent<Image>(kRed);
  auto& label = panel.AddComponent<Text>("Week 1");
  Offscreen target(kW, kH);
  Renderer renderer(target.Renderer(), RINGVALE_ASSET_DIR);
  renderer.look.background = kBackground;
  EXPECT_TRUE(renderer.DrawIfChanged(app, kW, kH, false)) << "the first frame is always drawn";
  uint32_t drawn = target.Pixel(230, 60);
  EXPECT_EQ(drawn, Argb(kRed));
  EXPECT_FALSE(renderer.DrawIfChanged(app, kW, kH, false));
  EXPECT_EQ(target.Pixel(230, 60), drawn) << "a skipped frame leaves the picture as it was";
  EXPECT_TRUE(renderer.DrawIfChanged(app, kW, kH, true)) << "forced";

  // Every kind of change shows, and is drawn once.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"text", [&] { label.SetText("Week 2"); }},
      {"colour", [&] { image.color = Color::Hex("#00FF00"); }},
      {"place", [&] { panel.rect.offset.x += 10; }},
      {"hidden", [&] { panel.SetActive(false); }},
      {"shown", [&] { panel.SetActive(true); }},
      {"fill", [&] {
         image.fillMethod = FillMethod::Horizontal;
         image.SetFill(0.5f);
       }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(renderer.DrawIfChanged(app, kW, kH, false)) << what;
    EXPECT_FALSE(renderer.DrawIfChanged(app, kW, kH, false)) << what << ", a second time";
  }
  EXPECT_TRUE(renderer.DrawIfChanged(app, kW / 2, kH / 2, false)) << "another output size";

  // Motion keeps drawing: a spinner turns with the clock.
  View& spinner = app.SceneRoot().CreateChild("Spinner", RectTransform::At({0, 0}, {200, 200}, {600, 600}, {0, 0}));
  spinner.AddComponent<Image>().sprite = "icons/spinner";
  spinner.AddComponent<Spin>();
  EXPECT_TRUE(renderer.DrawIfChanged(app, kW, kH, false));
  app.Advance(0.1);
  EXPECT_TRUE(renderer.DrawIfChanged(app, kW, kH, false));
}

TEST(Painter, PicturesReadFromTheArtCacheLookAsRasterised) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("rv-art-cache-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  auto draw = [&](Offscreen& target, const fs::path& cache) {
    Painter painter(target.Renderer(), RINGVALE_ASSET_DIR, FindFontFiles());
    painter.SetArtCache(cache);
    painter.BeginFrame(kW, kH, kBackground, Color::Hex("#12131A"));
    painter.Svg("rings/1", {0, 0, 700, 1250}, {}, {}, 0, false);
    painter.Svg("icons/coins", {600, 400, 200, 200});
  };
  auto differing = [](const Offscreen& a, const Offscreen& b) {
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
  };
  Offscreen plain(kW, kH), first(kW, kH), second(kW, kH), damaged(kW, kH);
  draw(plain, {});
  draw(first, dir);  // rasterises and keeps both pictures
  size_t entries = 0;
  for (const auto& e : fs::directory_iterator(dir)) entries += e.path().extension() == ".raster";
  EXPECT_EQ(entries, 2u);
  draw(second, dir);  // reads them back
  EXPECT_EQ(differing(plain, first), 0);
  EXPECT_EQ(differing(plain, second), 0);
  // A cut-short or scribbled-over entry is not used: the picture is rasterised again.
  for (const auto& e : fs::directory_iterator(dir)) fs::resize_file(e.path(), fs::file_size(e.path()) / 2);
  draw(damaged, dir);
  EXPECT_EQ(differing(plain, damaged), 0);
  fs::remove_all(dir);
}
