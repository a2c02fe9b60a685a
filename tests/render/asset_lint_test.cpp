// Every picture under assets/ must keep to the SVG subset the renderer draws,
// and every picture the game indexes must exist.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shared/picture_counts.h"

namespace fs = std::filesystem;

namespace {
// Binary mode keeps the length equal to the bytes on disk, which the size limit below relies on. A
// file that cannot be opened gives an empty string, which Problems then reports as having 0 <svg>
// elements.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What would not render, with the reason. Case matters: SVG is case-sensitive.
std::vector<std::string> Problems(const std::string& svg) {
  std::vector<std::string> out;
  // The class after most element names makes the name end there, so <text> is caught but
  // <textPath> is not caught by that row. Mask and filter have two rows each, one for the element
  // and one for the attribute that refers to it.
  struct Banned {
    const char* pattern;
    const char* why;
  } banned[] = {
      {R"(<text[\s>/])", "<text>"},       {R"(<tspan[\s>/])", "<tspan>"},
      {R"(<use[\s>/])", "<use>"},         {R"(<symbol[\s>/])", "<symbol>"},
      {R"(<clipPath[\s>/])", "clipPath"}, {R"(clip-path\s*[=:])", "clip-path"},
      {R"(<mask[\s>/])", "mask"},         {R"(\smask\s*=)", "mask"},
      {R"(<filter[\s>/])", "filter"},     {R"(\sfilter\s*=)", "filter"},
      {R"(<image[\s>/])", "<image>"},     {R"(<foreignObject)", "foreignObject"},
      {R"(<style[\s>])", "<style>"},      {R"(<pattern[\s>/])", "pattern"},
  };
  // Each pattern is reported once however often it occurs, since the search stops at its first
  // match.
  for (const auto& b : banned)
    if (std::regex_search(svg, std::regex(b.pattern))) out.push_back(b.why);
  // Only one <svg> element: a nested one is not drawn.
  size_t svgs = 0;
  // Closing tags do not count, as "</svg" has a slash after the bracket. For
  // "<svg><svg></svg></svg>" the matches are at 0 and 5, so the count is 2. Stepping on by one
  // keeps find from returning the same place for ever.
  for (size_t at = svg.find("<svg"); at != std::string::npos; at = svg.find("<svg", at + 1)) ++svgs;
  if (svgs != 1) out.push_back(std::to_string(svgs) + " <svg> elements");
  // Colours must be hex or rgb(); none and gradient references are fine.
  std::regex paint(R"re((fill|stroke|stop-color|color)\s*=\s*"([^"]*)")re");
  // Group 1 is the attribute and group 2 its value, and every match is checked, so one picture can
  // report several colours.
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), paint); it != std::sregex_iterator(); ++it) {
    std::string value = (*it)[2];
    // The whole value has to match: "#12131A" and "rgb(1, 2, 3)" pass, while "red", "#1234" and an
    // empty value do not. Being static, the expression is compiled once for all pictures.
    static const std::regex ok(R"(#[0-9A-Fa-f]{3}|#[0-9A-Fa-f]{6}|rgb\(\s*\d+\s*,\s*\d+\s*,\s*\d+\s*\)|none|url\(#[\w-]+\))");
    if (!std::regex_match(value, ok)) out.push_back("colour \"" + value + "\" in " + std::string((*it)[1]));
  }
  // Colours hidden in style attributes would escape the check above.
  if (std::regex_search(svg, std::regex(R"(\sstyle\s*=)"))) out.push_back("style attribute");
  // Gradients need percent coordinates.
  std::regex coord(R"re(<(linear|radial)Gradient[^>]*\s(x1|y1|x2|y2|cx|cy|r)="([^"%]*)")re");
  // The value may hold no % up to its closing quote, so x1="0" matches and is reported while
  // x1="0%" is not.
  if (std::regex_search(svg, coord)) out.push_back("gradient coordinates without %");
  return out;
}
}  // namespace

// Each bad snippet breaks a single rule, so if that rule stopped matching, the list would come
// back empty and its case would fail.
TEST(AssetLint, FindsWhatWouldNotRender) {
  struct Case {
    const char* svg;
    bool clean;
  } cases[] = {
      {R"svg(<svg xmlns="http://www.w3.org/2000/svg"><rect fill="#12131A" stroke="rgb(1, 2, 3)"/></svg>)svg", true},
      {R"svg(<svg><text x="1">Hi</text></svg>)svg", false},
      {R"svg(<svg><use href="#a"/></svg>)svg", false},
      {R"svg(<svg><symbol id="a"/></svg>)svg", false},
      {R"svg(<svg><clipPath id="c"/></svg>)svg", false},
      {R"svg(<svg><rect mask="url(#m)"/></svg>)svg", false},
      {R"svg(<svg><filter id="f"/></svg>)svg", false},
      {R"svg(<svg><rect fill="red"/></svg>)svg", false},
      {R"svg(<svg><rect style="fill:red"/></svg>)svg", false},
      {R"svg(<svg><svg></svg></svg>)svg", false},
      {R"svg(<svg><linearGradient id="g" x1="0" y1="0"/></svg>)svg", false},
      {R"svg(<svg><linearGradient id="g" x1="0%" y1="0%"/><rect fill="url(#g)"/></svg>)svg", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Problems(c.svg).empty(), c.clean) << c.svg;
}

TEST(AssetLint, EveryPictureKeepsToTheSubsetAndDraws) {
  fs::path root = RINGVALE_ASSET_DIR;
  int files = 0;
  // Subfolders are walked too, so a new folder of pictures is covered without a change here.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".svg") continue;
    ++files;
    std::string svg = Read(entry.path());
    auto rel = fs::relative(entry.path(), root).string();
    // A failure added here does not end the test, so one run lists the problems of all the
    // pictures.
    for (const auto& p : Problems(svg)) ADD_FAILURE() << rel << ": " << p;
    EXPECT_LT(svg.size(), 24u * 1024) << rel << " is larger than artwork here should be";
    // The stream reads straight from svg's memory without copying it, so svg has to stay alive and
    // unchanged until the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 64, 64);
    // The loader leaves the stream open, so it is closed here whether or not drawing worked. The
    // surface has its own pixels and outlives it.
    SDL_RWclose(rw);
    EXPECT_NE(s, nullptr) << rel << " does not draw";
    if (s) SDL_FreeSurface(s);
  }
  // Without this, a wrong or empty folder would pass, as the loop would have nothing to check.
  EXPECT_GT(files, 100);
}

TEST(AssetLint, EveryIndexedPictureExists) {
  fs::path root = RINGVALE_ASSET_DIR;
  struct Kind {
    const char* folder;
    int count;
  } kinds[] = {{"heads", PictureCounts::kHeads},       {"moves", PictureCounts::kMoves},
               {"gimmicks", PictureCounts::kGimmicks}, {"shows", PictureCounts::kShows},
               {"rings", PictureCounts::kRingBackgrounds}, {"banners", PictureCounts::kBigShowBanners}};
  for (const Kind& k : kinds) {
    int present = 0;
    for (const auto& e : fs::directory_iterator(root / k.folder)) present += e.path().extension() == ".svg";
    // The total and the names are both needed. With a count of 3, files 1, 2 and 4 give the right
    // total but lack 3, while files 1 to 4 have every name but one picture too many.
    EXPECT_EQ(present, k.count) << k.folder;
    for (int i = 1; i <= k.count; ++i)
      EXPECT_TRUE(fs::exists(root / k.folder / (std::to_string(i) + ".svg"))) << k.folder << "/" << i;
  }
  for (const char* body : {"powera", "powerb", "powerc", "technical", "technicalb", "highflyer", "highflyerb",
                           "brawler", "brawlerb"})
    EXPECT_TRUE(fs::exists(root / "bodies" / (std::string(body) + ".svg"))) << body;
  // Each name carries its folder, and only existence is checked, so other files may lie beside
  // these.
  for (const char* name : {"belts/world_all", "belts/world_pow", "belts/battle_all", "belts/battle_pow", "cards/pin",
                           "cards/broken_pin", "cards/escape", "cards/broken_escape", "cards/elimination",
                           "icons/style_highflyer", "icons/style_powerhouse", "icons/style_brawler",
                           "icons/style_technical", "icons/trainer", "icons/main_event", "icons/world_title",
                           "icons/battle_belt", "icons/medal_1", "icons/medal_2", "icons/medal_3", "icons/coins",
                           "icons/inbox", "icons/tab_roster", "icons/tab_training", "icons/tab_store",
                           "icons/tab_community", "icons/spinner", "icons/check", "icons/error",
                           "frames/regular_bg", "frames/regular_top", "frames/finisher_bg", "frames/finisher_top",
                           "frames/type_highflyer", "frames/type_powerhouse", "frames/type_brawler",
                           "frames/type_technical", "overlays/cage_front", "overlays/entrance", "overlays/match_screen", "overlays/winner", "figures/vacant"})
    EXPECT_TRUE(fs::exists(root / (std::string(name) + ".svg"))) << name;
}

TEST(AssetLint, EveryGearKeyPassesExactlyOneFamilyTest) {
  // The avatar finds a piece by substring tests of its key; a key that
  // passes two would be switched on in a family where it is never seen.
  const char* tests[] = {"Avalanche", "Cecil", "P-", "HF-", "B-", "T-"};
  std::set<std::string> families;
  for (const auto& e : fs::directory_iterator(fs::path(RINGVALE_ASSET_DIR) / "gear")) {
    if (e.path().extension() != ".svg") continue;
    // The key is the file name without its extension.
    std::string key = e.path().stem().string();
    int passes = 0;
    // Each comparison adds 0 or 1, and a match anywhere in the key counts, not just at its start:
    // "P-Cecil" would score 2.
    for (const char* t : tests) passes += key.find(t) != std::string::npos;
    // A score of 0 fails as well, since no family would find that piece.
    EXPECT_EQ(passes, 1) << key;
  }
}
