// A first frame rasterised ahead of its renderer (from the view tree, or from
// the list the last start kept) must look exactly like one drawn cold.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "platform/app.h"
#include "platform/image.h"
#include "platform/render/first_frame_list.h"
#include "platform/render/offscreen.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/text.h"
#include "platform/view.h"

namespace fs = std::filesystem;

namespace {
// One pixel stands for two view units, so the panel at x = 40 that is 1000 units wide covers
// pixels 20 to 520 of a row.
constexpr int kW = 540, kH = 960;
constexpr Color kBackground = Color::Hex("#12131A");

// One of each raster: a rounded panel with an outline, a stretched picture,
// wrapped text and a letter-spaced uppercase heading.
void DrawScene(Painter& p) {
  p.BeginFrame(kW, kH, Color::Hex("#000000"), kBackground);
  p.Panel({40, 40, 1000, 500}, PanelLook{Color::Hex("#E8463A"), 24, Color::Hex("#FFFFFF"), 3});
  // The target area is 700 x 1250 units, which is 350 x 625 pixels at this output size.
  p.Svg("rings/1", {40, 600, 700, 1250}, {}, {}, 0, false);
  TextStyle body;
  body.size = 40;
  body.color = Color::Hex("#FFFFFF");
  p.Text("Every legend starts in an empty arena.\nThis one is yours.", {60, 60, 600, 300}, body);
  // Copying the body style carries its white over; the lines below replace the size and add the
  // rest.
  TextStyle heading = body;
  heading.size = 64;
  heading.bold = true;
  heading.uppercase = true;
  heading.letterSpacing = 4;
  p.Text("Welcome to Ringvale", {60, 400, 960, 100}, heading);
}

// Counts pixels that differ at all, with no tolerance, so 0 means the two pictures are identical.
// Both targets must be at least kW x kH, since every position in that area is read from each.
int Differing(const Offscreen& a, const Offscreen& b) {
  int n = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

// The process id keeps test processes running at the same time out of each other's directory. The
// constructor clears what an earlier process with the same id may have left, but creates nothing:
// the code under test has to make the directory. The destructor also runs when an ASSERT leaves
// the test early. Two of these alive in one process would share a path.
struct TempDir {
  fs::path path = fs::temp_directory_path() / ("rv-prepared-" + std::to_string(::getpid()));
  TempDir() { fs::remove_all(path); }
  ~TempDir() { fs::remove_all(path); }
};
}  // namespace

// Three painters share one directory. The first draws cold and keeps its list, the second prepares
// from that list at the same size, and the third asks for another size. Raster counts show whether
// preparing did any work, and pixel comparison shows that the work was right.
TEST(PreparedFrame, TheLastStartsFirstFrameIsRasterisedAheadAndLooksTheSame) {
  TempDir dir;
  Offscreen cold(kW, kH);
  size_t coldRasters = 0;
  {
    // This painter ends with the block, so its own textures are gone before the next one is set
    // up. What carries over is the directory, the drawn pixels and the raster count.
    Painter painter(cold.Renderer(), RINGVALE_ASSET_DIR, FindFontFiles());
    painter.SetArtCache(dir.path);
    DrawScene(painter);
    // Has to follow DrawScene, because the list is made from what the frame used.
    painter.KeepFirstFrame();
    coldRasters = painter.CachedTextureCount();
  }
  // An ASSERT, because without a list the warm painter would have nothing to prepare from and the
  // checks below would say little.
  ASSERT_TRUE(FirstFrameList::Read(dir.path).has_value());

  // Prepared with no renderer at all, at the size the list was kept at: every
  // raster of the frame is there before the frame is drawn.
  Painter warm(nullptr, RINGVALE_ASSET_DIR, FindFontFiles());
  warm.SetArtCache(dir.path);
  warm.BeginPrepare(kW, kH);
  warm.EndPrepare();
  EXPECT_EQ(warm.CachedTextureCount(), coldRasters);
  Offscreen drawn(kW, kH);
  // The painter was built with a null renderer, so it needs its target before the first drawing
  // call.
  warm.SetTarget(drawn.Renderer());
  DrawScene(warm);
  // A raster prepared at a slightly different size or style would not match what the frame asks
  // for; a new one would be added and the count would rise.
  EXPECT_EQ(warm.CachedTextureCount(), coldRasters) << "nothing rasterised twice";
  EXPECT_EQ(Differing(cold, drawn), 0);

  // At another output size the list is not used, and the frame is drawn as usual.
  Painter other(nullptr, RINGVALE_ASSET_DIR, FindFontFiles());
  other.SetArtCache(dir.path);
  // Asks for 270 x 480 while the list was kept at 540 x 960.
  other.BeginPrepare(kW / 2, kH / 2);
  other.EndPrepare();
  EXPECT_EQ(other.CachedTextureCount(), 0u);
  Offscreen resized(kW, kH);
  other.SetTarget(resized.Renderer());
  DrawScene(other);
  EXPECT_EQ(Differing(cold, resized), 0);
}

// Here the rasters come from walking the app's views, with no art cache set. Both renderers keep
// their default look, so the pixels can differ only through the preparing.
TEST(PreparedFrame, TheViewTreeIsRasterisedAheadOfTheRenderer) {
  App app;
  View& card = app.SceneRoot().CreateChild("Card", RectTransform::At({0, 0}, {600, 300}, {100, 100}, {0, 0}));
  auto& image = card.AddComponent<Image>(Color::Hex("#E8463A"));
  image.cornerRadius = 30;
  TextStyle style;
  style.color = Color::Hex("#FFFFFF");
  card.AddComponent<Text>("Connecting to the arena...", style);
  Offscreen cold(kW, kH), warm(kW, kH);
  Renderer coldRenderer(cold.Renderer(), RINGVALE_ASSET_DIR);
  coldRenderer.Draw(app, kW, kH);
  Renderer prepared(nullptr, RINGVALE_ASSET_DIR);
  prepared.Prepare(app, kW, kH);
  size_t rasters = prepared.GetPainter().CachedTextureCount();
  // Without this check, 0 rasters before and 0 after would satisfy the comparison further down.
  EXPECT_GT(rasters, 0u);
  prepared.SetTarget(warm.Renderer());
  prepared.Draw(app, kW, kH);
  EXPECT_EQ(prepared.GetPainter().CachedTextureCount(), rasters);
  EXPECT_EQ(Differing(cold, warm), 0);
}

TEST(FirstFrameList, ReadsBackWhatItWroteAndRefusesADamagedFile) {
  TempDir dir;
  FirstFrameList list;
  list.outputW = 387;
  list.outputH = 688;
  list.pictures = {{"rings/1", 349, 622}, {"icons/coins", 37, 38}};
  // Each value is awkward to write as text: a line break and a backslash need escaping, 37.3333321
  // loses its last digits at the usual six-digit stream precision, and leading spaces vanish if
  // the text is read with a plain >>.
  list.lines = {{"Two\nlines, a back\\slash", 37.3333321f, true, HAlign::Center, 1.5f, true, 319},
                {"  leading spaces", 40, false, HAlign::Right, 0, false, 0}};
  list.corners = {{11, 11, 1}, {22, 22, 0}};
  list.Write(dir.path);
  auto back = FirstFrameList::Read(dir.path);
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(*back == list);

  // Must be the name that Write uses. Under any other name the good list from above would still be
  // read, and the refusals below would fail.
  const fs::path file = dir.path / "first-frame.list";
  // A version line and size in the right form, so that the line added after them is what each
  // later case puts to the test.
  const std::string head = "ringvale-first-frame 1\noutput 387 688\n";
  const std::pair<const char*, std::string> damaged[] = {
      {"empty", ""},
      {"another version", "ringvale-first-frame 2\noutput 387 688\n"},
      {"no output size", "ringvale-first-frame 1\n"},
      {"unknown entry", head + "sprite 1 1 a\n"},
      {"a picture outside the assets", head + "picture 10 10 ../../secret\n"},
      {"an absolute picture path", head + "picture 10 10 /etc/passwd\n"},
      {"a huge picture", head + "picture 100000 10 icons/coins\n"},
      {"a cut-short text line", head + "text 40 0 1\n"},
      {"a bad escape", head + "text 40 0 1 0 0 0 a\\q\n"},
      {"an alignment out of range", head + "text 40 0 7 0 0 0 a\n"},
      {"a negative corner", head + "corner -3 2 0\n"},
  };
  for (const auto& [what, text] : damaged) {
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // Read opens it. Truncating drops the text of the case before.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    EXPECT_FALSE(FirstFrameList::Read(dir.path).has_value()) << what;
  }
  fs::remove(file);
  EXPECT_FALSE(FirstFrameList::Read(dir.path).has_value()) << "no list";
}
