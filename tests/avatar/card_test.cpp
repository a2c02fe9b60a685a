// The stat bars, the type icon and the wrestler card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatar/card_fixture.h"
#include "platform/app.h"
#include "platform/log.h"
#include "support/quiet_log.h"

using Names = std::vector<std::string>;

namespace {
// Checks how a wrestler's card is drawn: the stat bars, the type icon and the card that joins them
// with the figure. The tests build views under the app's scene root, put models on the component,
// call Render and read back texts, fills and active flags. The stat tests go through kStats and
// RenderOne, so one stat changes while the others hold known values. Several tests render twice on
// the same views, because a render has to undo what the one before left on.
class Card : public ::testing::Test {
 protected:
  QuietLog quiet;
  App app;
};

// The stats with their model fields and ceilings, so a case can be run on each.
struct StatUnderTest {
  const char* name;
  // Pointers to members, so that f.*stat.views and the like pick the same stat on any object and
  // one loop body serves the four stats.
  int32_t Models::WrestlerStats::*value;
  int32_t RenderWrestlerStats::*ceiling;
  StatViews StatsFixture::*views;
};
const StatUnderTest kStats[] = {
    {"technical", &Models::WrestlerStats::technical, &RenderWrestlerStats::maxTechnical, &StatsFixture::technical},
    {"highflying", &Models::WrestlerStats::highflying, &RenderWrestlerStats::maxHighflying, &StatsFixture::highflying},
    {"brawling", &Models::WrestlerStats::brawling, &RenderWrestlerStats::maxBrawling, &StatsFixture::brawling},
    {"powerhouse", &Models::WrestlerStats::powerhouse, &RenderWrestlerStats::maxPowerhouse, &StatsFixture::powerhouse},
};

// Every stat at 10 of 100 (Good), then one stat set to the case.
void RenderOne(StatsFixture& f, const StatUnderTest& stat, int32_t value, int32_t ceiling) {
  // A new stats object keeps the previous case's values out. The loop then sets the stats to 10 of
  // 100, which reads as text 1, an empty bar and Good; the chosen stat must be written after it.
  f.stats->wrestlerStats = std::make_shared<Models::WrestlerStats>();
  for (const auto& s : kStats) {
    (*f.stats->wrestlerStats).*s.value = 10;
    (*f.stats).*s.ceiling = 100;
  }
  (*f.stats->wrestlerStats).*stat.value = value;
  (*f.stats).*stat.ceiling = ceiling;
  f.stats->Render();
}
}  // namespace

// The text is the value divided by 10 without the remainder, and the bar holds the remainder in
// tenths: 73 gives 7 and 0.3, 5 gives 0 and 0.5. Nothing is capped, so 128 gives 12 and 0.8.
TEST_F(Card, StatLevelsAreTextAndBarFill) {
  struct Case {
    int32_t value;
    const char* text;
    float fill;
  } cases[] = {{73, "7", 0.3f}, {70, "7", 0}, {100, "10", 0}, {0, "0", 0}, {5, "0", 0.5f}, {99, "9", 0.9f}, {128, "12", 0.8f}};
  StatsFixture f = BuildStats(app.SceneRoot());
  for (const auto& stat : kStats)
    for (const Case& c : cases) {
      RenderOne(f, stat, c.value, 100);
      const StatViews& v = f.*stat.views;
      EXPECT_EQ(v.text->GetText(), c.text) << stat.name << " " << c.value;
      EXPECT_NEAR(v.bar->Fill(), c.fill, 1e-5) << stat.name << " " << c.value;
      for (const auto& other : kStats)
        if (&other != &stat) {
          EXPECT_EQ((f.*other.views).text->GetText(), "1") << other.name << " beside " << stat.name;
        }
    }
}

// The marker follows ceiling minus value: 0 is Full, up to 15 is Warn, 16 and more is Good. So 65
// of 80 (15 left) warns while 64 (16 left) does not, and 95 of 80 (-15) is Warn, not Full.
TEST_F(Card, OneMarkerPerStatByTheDistanceToItsCeiling) {
  struct Case {
    int32_t ceiling, value;
    const char* marker;
  } cases[] = {
      {80, 65, "Warn"}, {80, 64, "Good"}, {0, 0, "Full"},   {80, 80, "Full"}, {100, 99, "Warn"},
      {100, 84, "Good"}, {100, 85, "Warn"}, {80, 95, "Warn"},  // above the ceiling: a negative distance
      {200, 0, "Good"},
  };
  StatsFixture f = BuildStats(app.SceneRoot());
  for (const auto& stat : kStats)
    for (const Case& c : cases) {
      RenderOne(f, stat, c.value, c.ceiling);
      EXPECT_EQ((f.*stat.views).Marker(), c.marker) << stat.name << " " << c.value << " of " << c.ceiling;
      for (const auto& other : kStats)
        if (&other != &stat) {
          EXPECT_EQ((f.*other.views).Marker(), "Good") << other.name << " beside " << stat.name;
        }
    }
}

TEST_F(Card, StatBarsWithoutStatsAreEmptiedWithOneWarning) {
  StatsFixture f = BuildStats(app.SceneRoot());
  // Fills the first bar, 73 of 73 giving text 7, fill 0.3 and Full, so the render without stats
  // has something to clear.
  RenderOne(f, kStats[0], 73, 73);
  f.stats->wrestlerStats = nullptr;
  LogCapture log;
  f.stats->Render();
  // One warning for the missing stats object, not one for each bar.
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
  for (const auto& stat : kStats) {
    EXPECT_EQ((f.*stat.views).text->GetText(), "");
    EXPECT_EQ((f.*stat.views).Marker(), "none");
    EXPECT_EQ((f.*stat.views).bar->Fill(), 0);
  }
}

TEST_F(Card, TypeIconsById) {
  struct Case {
    int id;
    Names shown;
  } cases[] = {{1, {"highflyerIcon"}}, {2, {"powerhouseIcon"}}, {3, {"brawlerIcon"}}, {4, {"technicalIcon"}},
               {5, {}}, {0, {}}, {-1, {}}};
  TypeFixture f = BuildType(app.SceneRoot());
  for (const Case& c : cases) {
    f.type->wrestlerType = std::make_shared<Models::WrestlerType>();
    // Technical is switched on first, so the other ids have to turn it off. Ids outside 1 to 4
    // leave no icon.
    f.type->wrestlerType->id = 4;
    f.type->Render();  // another icon shown before
    f.type->wrestlerType->id = c.id;
    f.type->Render();
    EXPECT_EQ(f.Shown(), c.shown) << c.id;
  }
  f.type->wrestlerType = nullptr;
  f.type->Render();
  EXPECT_EQ(f.Shown(), Names{});
}

TEST_F(Card, RenderDrawsEveryPartOfTheWrestler) {
  CardFixture f = BuildCard(app.SceneRoot());
  auto w = MakeWrestler();
  f.card->wrestler = w;
  f.card->Render();
  EXPECT_EQ(f.card->wrestleName->GetText(), "Brick Halloran");
  EXPECT_EQ(f.card->popText->GetText(), "12,500");
  EXPECT_TRUE(f.card->wrestlerTypeView->ActiveSelf());
  EXPECT_EQ(f.type.Shown(), Names{"powerhouseIcon"});
  EXPECT_TRUE(f.card->wrestlerAvatarView->ActiveSelf());
  // The card hands its figure the wrestler's title, so a champion wears the belt.
  EXPECT_EQ(f.figure.figure->isChampion, 1);
  EXPECT_EQ(f.figure.figure->wrestlerAvatar, w->wrestlerAvatar);
  EXPECT_EQ(f.figure.Seen(), (Names{"Head6", "P-STRAPS", "WorldChampPow", "powerBodyB"}));
  EXPECT_TRUE(f.card->wrestlerStatsView->ActiveSelf());
  EXPECT_EQ(f.stats.technical.text->GetText(), "7");
  // The ceilings are the wrestler's own.
  EXPECT_EQ(f.stats.technical.Marker(), "Warn");   // 73 of 80
  EXPECT_EQ(f.stats.highflying.Marker(), "Good");  // 64 of 80
  EXPECT_EQ(f.stats.brawling.Marker(), "Full");    // 90 of 90
  EXPECT_EQ(f.stats.powerhouse.Marker(), "Warn");  // 85 of 100
  EXPECT_FALSE(f.card->trainerIcon->ActiveSelf());
}

// The flag is an int and the badge asks for exactly 1: 2 and -1 count as no trainer, though both
// are true as conditions.
TEST_F(Card, TrainerBadgeOnlyForOne) {
  struct Case {
    int isTrainer;
    bool badge;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  CardFixture f = BuildCard(app.SceneRoot());
  for (const Case& c : cases) {
    auto w = MakeWrestler();
    w->isTrainer = 1;
    f.card->wrestler = w;
    f.card->Render();  // a trainer shown before
    // The card holds this same object, so changing it through w is enough before the next render.
    w->isTrainer = c.isTrainer;
    f.card->Render();
    EXPECT_EQ(f.card->trainerIcon->ActiveSelf(), c.badge) << c.isTrainer;
  }
}

TEST_F(Card, WithoutStatsTheStatsViewIsHidden) {
  CardFixture f = BuildCard(app.SceneRoot());
  f.card->wrestler = MakeWrestler();
  f.card->Render();
  // Stops here if the view was not shown, since the hiding below would then prove nothing.
  ASSERT_TRUE(f.card->wrestlerStatsView->ActiveSelf());
  f.card->showStats = false;
  f.card->Render();
  EXPECT_FALSE(f.card->wrestlerStatsView->ActiveSelf());
  EXPECT_TRUE(f.card->wrestlerAvatarView->ActiveSelf());
}

TEST_F(Card, SelectingRaisesTheCardsWrestler) {
  CardFixture f = BuildCard(app.SceneRoot());
  auto w = MakeWrestler();
  f.card->wrestler = w;
  std::vector<Ptr<Models::Wrestler>> raised;
  f.card->OnWrestlerSelectedEvent.AddListener([&raised](Ptr<Models::Wrestler> picked) { raised.push_back(picked); });
  f.card->WrestlerSelectedEvent();
  EXPECT_EQ(raised, std::vector<Ptr<Models::Wrestler>>{w});
}

TEST_F(Card, MissingPartsDrawTheRestWithOneWarning) {
  struct Case {
    const char* what;
    void (*change)(CardFixture&, Models::Wrestler&);
    // Expected state of the fixture's own roots. Pointing the avatar view at the trainer icon, or
    // clearing the stats view, leaves the real root off.
    bool avatarShown, statsShown;
  } cases[] = {
      {"no avatar", [](CardFixture&, Models::Wrestler& w) { w.wrestlerAvatar = nullptr; }, true, true},
      {"no stats", [](CardFixture&, Models::Wrestler& w) { w.wrestlerStats = nullptr; }, true, true},
      {"no figure on the view", [](CardFixture& f, Models::Wrestler&) { f.card->wrestlerAvatarView = f.card->trainerIcon; },
       false, true},
      {"no stats view", [](CardFixture& f, Models::Wrestler&) { f.card->wrestlerStatsView = nullptr; }, true, false},
      {"no type view", [](CardFixture& f, Models::Wrestler&) { f.card->wrestlerTypeView = nullptr; }, true, true},
  };
  for (const Case& c : cases) {
    CardFixture f = BuildCard(app.SceneRoot());
    auto w = MakeWrestler();
    c.change(f, *w);
    f.card->wrestler = w;
    LogCapture log;
    f.card->Render();
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u) << c.what;
    EXPECT_EQ(f.card->wrestleName->GetText(), "Brick Halloran") << c.what;
    // Read through the fixture, because the case may have cleared the card's own field or pointed
    // it elsewhere.
    EXPECT_EQ(f.figure.root->ActiveSelf(), c.avatarShown) << c.what;
    EXPECT_EQ(f.stats.root->ActiveSelf(), c.statsShown) << c.what;
  }
  CardFixture empty = BuildCard(app.SceneRoot());
  LogCapture log;
  // No wrestler at all: one warning for the whole card, not one for each part.
  empty.card->Render();
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
}
