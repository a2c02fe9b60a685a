// The wrestler's figure: heads, bodies, gear, belts, the gear preview and the
// head thumbnail, on a figure built from plain views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatar/figure_fixture.h"
#include "avatar/render_avatar_thumb.h"
#include "avatar/render_wrestler_gear.h"
#include "platform/animator.h"
#include "platform/app.h"
#include "platform/log.h"
#include "support/quiet_log.h"

using Names = std::vector<std::string>;

namespace {
// Checks which parts of a wrestler's figure become visible for given body, gear, head and title
// values, then the gear preview and the head thumbnail. Show builds a new figure into f, renders
// it and returns the sorted names of the visible parts; tests about a second render build f
// themselves and render it twice. Seen needs the parents to be active too, so tests that care
// about a part switched on under a hidden wrapper ask for ActiveSelf instead.
class Figure : public ::testing::Test {
 protected:
  QuietLog quiet;
  // Renders the keys on a fresh figure and returns the parts seen.
  Names Show(const std::string& body, const std::string& gear, int champion = 0, int head = 4) {
    // Nothing here removes the figures of earlier calls from the scene, but Seen walks from the
    // new root, so they do not mix in.
    f = BuildFigure(app.SceneRoot());
    f.figure->wrestlerAvatar = MakeAvatar(body, gear, head);
    f.figure->isChampion = champion;
    f.figure->Render();
    return f.Seen();
  }
  App app;
  FigureFixture f;
};
}  // namespace

TEST_F(Figure, EachBodyKeyShowsItsBodyInItsFamily) {
  struct Case {
    const char* key;
    Names seen;  // besides the head
  } cases[] = {
      {"powera", {"powerBodyA"}},   {"powerb", {"powerBodyB"}},         {"powerc", {"powerBodyC"}},
      {"technical", {"techBody"}},  {"technicalb", {"techBodyB"}},      {"highflyer", {"hfBody"}},
      {"highflyerb", {"hfBodyB"}},  {"brawler", {"brawlerBody"}},       {"brawlerb", {"brawlerBodyB"}},
      // Keys are compared whole and with case.
      {"Powera", {}},               {"POWERA", {}},                     {"power", {}},
      {"powera ", {}},              {"technicalB", {}},                 {"", {}},
  };
  for (const Case& c : cases) {
    Names expected = c.seen;
    expected.push_back("Head4");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Show(c.key, "", 0), expected) << c.key;
  }
}

TEST_F(Figure, GearIsFoundByEachSubstringTestInItsFamilysGroup) {
  struct Case {
    const char* body;
    const char* gear;
    Names seen;      // besides the head
    Names switched;  // gear pieces switched on, seen or not
  } cases[] = {
      {"powera", "P-BOOTS", {"P-BOOTS", "powerBodyA"}, {"P-BOOTS"}},
      {"powerc", "Avalanche", {"Avalanche", "powerBodyC"}, {"Avalanche"}},
      {"powerb", "Cecil", {"Cecil", "powerBodyB"}, {"Cecil"}},
      {"highflyerb", "HF-WRAPS", {"HF-WRAPS", "hfBodyB"}, {"HF-WRAPS"}},
      {"brawler", "B-TAPE", {"B-TAPE", "brawlerBody"}, {"B-TAPE"}},
      {"technical", "T-JACKET", {"T-JACKET", "techBody"}, {"T-JACKET"}},
      // A high-flyer piece on a powerhouse body is switched on but unseen:
      // its family's wrapper stays hidden.
      {"powera", "HF-MANTLE", {"powerBodyA"}, {"HF-MANTLE"}},
      // A key that passes two tests is looked up in both groups.
      {"brawlerb", "HF-B-SASH", {"HF-B-SASH", "brawlerBodyB"}, {"HF-B-SASH", "HF-B-SASH"}},
      {"highflyer", "HF-B-SASH", {"HF-B-SASH", "hfBody"}, {"HF-B-SASH", "HF-B-SASH"}},
      // Substring tests hold with case only.
      {"powera", "p-boots", {"powerBodyA"}, {}},
      {"powera", "avalanche", {"powerBodyA"}, {}},
  };
  // Spans the loop: no case may warn. A key such as p-boots passes no family test, so nothing is
  // looked up and nothing is reported missing, unlike T-CAPE further down, which passes one and
  // finds no piece.
  LogCapture log;
  for (const Case& c : cases) {
    Names expected = c.seen;
    expected.push_back("Head4");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Show(c.body, c.gear), expected) << c.body << " / " << c.gear;
    Names switched;
    // ActiveSelf ignores the parents, so HF-MANTLE is counted although hfWrapper is hidden.
    // HF-B-SASH is counted twice, once in the high-flyer group and once in the brawler group.
    // Children without a Gear group, such as the belts and heads, are skipped.
    for (View* wrapper : f.root->Children())
      if (View* group = wrapper->Find("Gear"))
        for (View* piece : group->Children())
          if (piece->ActiveSelf()) switched.push_back(piece->Name());
    EXPECT_EQ(switched, c.switched) << c.gear;
  }
  EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
}

TEST_F(Figure, ARenderHidesThePartsOfTheRenderBefore) {
  f = BuildFigure(app.SceneRoot());
  f.figure->wrestlerAvatar = MakeAvatar("powera", "P-STRAPS", 2);
  f.figure->isChampion = 1;
  f.figure->Render();
  f.figure->wrestlerAvatar = MakeAvatar("technicalb", "T-KNEEPADS", 9);
  f.figure->isChampion = 0;
  f.figure->Render();
  EXPECT_EQ(f.Seen(), (Names{"Head9", "T-KNEEPADS", "techBodyB"}));
  // Seen cannot tell here, since the powerhouse wrapper is hidden by now. The pieces themselves
  // must be off, or they could reappear with the next powerhouse avatar.
  EXPECT_FALSE(f.Part("P-STRAPS")->ActiveSelf());
  EXPECT_FALSE(f.Part("powerBodyA")->ActiveSelf());
}

TEST_F(Figure, AnAvatarWithoutAHeadKeepsTheHeadShownBefore) {
  f = BuildFigure(app.SceneRoot());
  f.figure->wrestlerAvatar = MakeAvatar("brawler", "B-VEST", 7);
  f.figure->Render();
  // Head id 0 leaves avatarHead null. Body and gear change, but Head7 from the first render stays
  // on.
  f.figure->wrestlerAvatar = MakeAvatar("highflyer", "HF-TIGHTS", 0);
  f.figure->Render();
  EXPECT_EQ(f.Seen(), (Names{"HF-TIGHTS", "Head7", "hfBody"}));
}

// Title 1 gives the world belt and 2 the battle belt; other values, 3 and -1 included, give none.
// The Pow form goes with a body key containing "power", so powerb with 2 shows BattleBeltPow and
// brawler with 1 shows WorldChampAll.
TEST_F(Figure, BeltsGoByTitleAndBodySize) {
  struct Case {
    const char* body;
    int champion;
    const char* belt;  // "" for none
  } cases[] = {
      {"powerb", 2, "BattleBeltPow"}, {"brawler", 1, "WorldChampAll"}, {"powera", 1, "WorldChampPow"},
      {"technical", 2, "BattleBeltAll"}, {"highflyerb", 1, "WorldChampAll"},
      // "power" anywhere in the key makes the big belt, even without a body shown.
      {"Xpowerx", 1, "WorldChampPow"},
      {"powera", 3, ""}, {"powera", 0, ""}, {"brawler", -1, ""}, {"brawler", 5, ""},
  };
  for (const Case& c : cases) {
    Show(c.body, "", c.champion);
    Names belts;
    for (const char* b : {"BattleBeltAll", "BattleBeltPow", "WorldChampAll", "WorldChampPow"})
      if (f.Part(b)->ActiveSelf()) belts.push_back(b);
    EXPECT_EQ(belts, c.belt[0] ? Names{c.belt} : Names{}) << c.body << " / " << c.champion;
  }
}

TEST_F(Figure, HitAndAttackFireTheirTriggers) {
  f = BuildFigure(app.SceneRoot());
  f.figure->AnimateHit();
  f.figure->AnimateAttack();
  EXPECT_EQ(f.root->GetComponent<Animator>()->History(), (Names{"isHit", "isAttacking"}));
}

// The animator is added after the figure, so it has to be looked up when a trigger fires, not just
// once when the figure is created.
TEST_F(Figure, AnAnimatorAddedAfterTheFigureWokeStillPlays) {
  View& v = app.SceneRoot().CreateChild("Late");
  auto& fig = v.AddComponent<RenderWrestlerAvatar>();
  auto& anim = v.AddComponent<Animator>();
  fig.AnimateHit();
  EXPECT_EQ(anim.History(), Names{"isHit"});
}

// A fault in one part costs that part and one warning. Without a body the belt falls back to the
// All form, and P-BOOTS stays unseen because its wrapper is hidden. Even with no avatar, the belt
// for title 2 is drawn.
TEST_F(Figure, MissingPartsDrawTheRestWithOneWarning) {
  struct Case {
    const char* what;
    Ptr<Models::WrestlerAvatar> avatar;
    int champion;
    // Compared as written, without the sorting done in the earlier tests, so the names must
    // already be in order.
    Names seen;
  } cases[] = {
      {"no body", MakeAvatar("", "P-BOOTS", 3), 1, {"Head3", "WorldChampAll"}},
      {"no gear", MakeAvatar("brawlerb", "", 3), 0, {"Head3", "brawlerBodyB"}},
      {"head beyond the pictures", MakeAvatar("powera", "Cecil", kFixtureHeads + 1), 0, {"Cecil", "powerBodyA"}},
      {"head 0", [] {
         // MakeAvatar takes 0 as no head, so a head object is added by hand to get this case.
         auto a = MakeAvatar("powera", "Cecil");
         a->avatarHead = std::make_shared<Models::AvatarHead>();
         return a;
       }(), 0, {"Cecil", "powerBodyA"}},
      {"negative head", MakeAvatar("powera", "Cecil", -2), 0, {"Cecil", "powerBodyA"}},
      {"gear key without a piece", MakeAvatar("technical", "T-CAPE", 5), 2, {"BattleBeltAll", "Head5", "techBody"}},
      {"no avatar", nullptr, 2, {"BattleBeltAll"}},
  };
  for (const Case& c : cases) {
    f = BuildFigure(app.SceneRoot());
    f.figure->wrestlerAvatar = c.avatar;
    f.figure->isChampion = c.champion;
    LogCapture log;
    f.figure->Render();
    EXPECT_EQ(f.Seen(), c.seen) << c.what;
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u) << c.what;
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << c.what;
  }
}

TEST_F(Figure, AFigureWithoutPartsOrGearGroupsOnlyWarns) {
  View& bare = app.SceneRoot().CreateChild("Bare");
  auto& fig = bare.AddComponent<RenderWrestlerAvatar>();
  // A known body key, a gear key and title 1, but no views wired. The missing body view and belt
  // are passed over without warnings of their own.
  fig.wrestlerAvatar = MakeAvatar("powera", "P-BOOTS", 1);
  fig.isChampion = 1;
  LogCapture log;
  fig.Render();  // no heads, bodies, wrappers or belts: nothing to show, no crash
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);  // the head and the gear piece
}

// The first matching family wins, in the order high-flyer, brawler, technical: HF-B-SASH gives
// highflyer and B-T-X gives brawler. The match may lie anywhere in the key (XT- is technical) and
// minds case, so hf-wraps falls through to powera, as do an empty key and no gear.
TEST(GearPreview, PicksTheFirstBodyOfTheGearsFamily) {
  struct Case {
    const char* gear;
    const char* body;
  } cases[] = {
      {"HF-MANTLE", "highflyer"}, {"B-VEST", "brawler"},    {"T-JACKET", "technical"}, {"P-BOOTS", "powera"},
      {"Avalanche", "powera"},    {"Cecil", "powera"},      {"HF-B-SASH", "highflyer"}, {"B-T-X", "brawler"},
      {"XT-", "technical"},       {"hf-wraps", "powera"},   {"", "powera"},
  };
  for (const Case& c : cases) {
    RenderWrestlerGear preview;
    preview.gear = std::make_shared<Models::Gear>();
    preview.gear->keyName = c.gear;
    EXPECT_EQ(preview.GetBodyKey(), c.body) << c.gear;
  }
  RenderWrestlerGear none;
  EXPECT_EQ(none.GetBodyKey(), "powera");
}

TEST_F(Figure, GearPreviewShowsThePieceOnItsBodyWithoutAHead) {
  struct Case {
    const char* gear;
    Names seen;
  } cases[] = {
      {"Avalanche", {"Avalanche", "powerBodyA"}},
      {"HF-WRAPS", {"HF-WRAPS", "hfBody"}},
      {"B-BOOTS", {"B-BOOTS", "brawlerBody"}},
      {"T-ELBOWPADS", {"T-ELBOWPADS", "techBody"}},
  };
  for (const Case& c : cases) {
    f = BuildFigure(app.SceneRoot());
    // Hidden beforehand, so that Render has to switch the figure on itself.
    f.root->SetActive(false);
    View& host = app.SceneRoot().CreateChild("Preview");
    auto& preview = host.AddComponent<RenderWrestlerGear>();
    preview.wrestlerAvatarObj = f.root;
    preview.gear = MakeAvatar("", c.gear)->gear;
    preview.Render();
    EXPECT_TRUE(f.root->ActiveSelf()) << c.gear;
    EXPECT_EQ(f.Seen(), c.seen) << c.gear;
    ASSERT_TRUE(f.figure->wrestlerAvatar);
    EXPECT_FALSE(f.figure->wrestlerAvatar->avatarHead);
    EXPECT_EQ(f.figure->wrestlerAvatar->gear, preview.gear);  // the same gear object
  }
}

TEST_F(Figure, GearPreviewWithoutGearOrFigureWarnsOnce) {
  f = BuildFigure(app.SceneRoot());
  View& host = app.SceneRoot().CreateChild("Preview");
  auto& preview = host.AddComponent<RenderWrestlerGear>();
  preview.wrestlerAvatarObj = f.root;
  {
    // No gear is set: the preview still draws the default powera body and warns once. Each block
    // has its own capture, so the two counts stay apart.
    LogCapture log;
    preview.Render();
    EXPECT_EQ(f.Seen(), Names{"powerBodyA"});
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
  }
  {
    preview.wrestlerAvatarObj = host;  // a view without a figure
    LogCapture log;
    preview.Render();
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
  }
}

TEST_F(Figure, ThumbnailShowsOnlyTheHead) {
  View& v = app.SceneRoot().CreateChild("Thumb");
  auto& thumb = v.AddComponent<RenderAvatarThumb>();
  for (int i = 1; i <= kFixtureHeads; ++i) {
    // The pictures are in id order from 1, so id 1 is heads[0] and id 12 is heads[11].
    thumb.heads.push_back(v.CreateChild("Head" + std::to_string(i)));
    thumb.heads.back()->SetActive(false);
  }
  auto shown = [&v] {
    Names out;
    for (View* c : v.Children())
      if (c->ActiveSelf()) out.push_back(c->Name());
    return out;
  };
  thumb.wrestlerAvatar = MakeAvatar("powera", "P-BOOTS", 1);
  thumb.Render();
  EXPECT_EQ(shown(), Names{"Head1"});
  thumb.wrestlerAvatar = MakeAvatar("", "", kFixtureHeads);
  thumb.Render();
  EXPECT_EQ(shown(), Names{"Head12"});

  // Without a head, or with one beyond the pictures: empty, one warning each.
  for (auto avatar : {MakeAvatar("powera", ""), MakeAvatar("", "", kFixtureHeads + 1), Ptr<Models::WrestlerAvatar>()}) {
    LogCapture log;
    thumb.wrestlerAvatar = avatar;
    thumb.Render();
    // Unlike the full figure, which keeps the earlier head when the avatar has none, the thumbnail
    // goes blank.
    EXPECT_EQ(shown(), Names{});
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    // Puts a head back, so the next case again has one to clear; the warnings were counted
    // already.
    thumb.wrestlerAvatar = MakeAvatar("", "", 3);
    thumb.Render();
  }
}
