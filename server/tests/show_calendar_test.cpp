// The show calendar: where the weekly and the big shows fall, what a catch-up does (and
// does not do when nothing is due), cards after a long closed gap, and the timer that
// moves an idle server's calendar.
#include <chrono>
#include <thread>

#include "gameserver/calendar.h"
#include "gameserver/game/show_calendar.h"
#include "gameserver/rules.h"
#include "gameserver/util/time_text.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

namespace Cat = GameServer::Catalogue;
namespace Cal = GameServer::ShowCalendar;
constexpr int64_t kWeek = 12 * 3600;

TEST(ShowCalendar, BigShowsTakeTheLastSlotOfTheirWeekInEverySeason) {
  const int64_t beginning = 1898784000;  // a midnight, UTC
  GameServer::Calendar calendar(beginning);
  // The banner table's weeks, and what each big show puts on the line in its main event.
  struct Big {
    const char* name;
    int week, title, stake, matchType, asksFee;
  } bigs[] = {
      {"Junk Wars", 6, Cat::kBattleTitle, 0, Cat::kJunkyard, 0},
      {"Thunder Crush", 10, Cat::kWorldTitle, 0, Cat::kSingles, 0},
      {"Fight Fight Fight", 16, 0, Cat::kStakeContender, Cat::kFourWay, 0},
      {"Warriors Way", 20, Cat::kWorldTitle, 0, Cat::kSteelCage, 0},
      {"Battle at the Beach", 24, 0, 0, Cat::kBattleRoyal, 0},
      {"Rumble on the Rooftop", 28, Cat::kWorldTitle, 0, Cat::kSingles, 0},
      {"Attack and Bash", 32, 0, Cat::kStakeContender, Cat::kFourWay, 0},
      {"Street Brawls", 36, Cat::kWorldTitle, 0, Cat::kStreetFight, 0},
      {"Money Bowl", 40, 0, Cat::kStakeContender, Cat::kBattleRoyal, 1},
      {"Rattle the Steel", 46, Cat::kBattleTitle, 0, Cat::kSteelCage, 0},
      {"Champs Challenge", 52, Cat::kWorldTitle, 0, Cat::kSingles, 0},
  };
  ASSERT_EQ(Cat::kShows.size(), size_t(Cat::kRegularShowCount) + std::size(bigs));
  for (size_t i = 0; i < std::size(bigs); ++i) {
    const auto& big = bigs[i];
    SCOPED_TRACE(big.name);
    const int showId = Cat::kRegularShowCount + static_cast<int>(i) + 1;
    const auto& show = Cat::kShows[static_cast<size_t>(showId - 1)];
    EXPECT_STREQ(show.name, big.name);
    EXPECT_EQ(show.bigWeek, big.week);
    EXPECT_EQ(show.asksFee, big.asksFee);
    const Cat::ShowSlot* main = nullptr;
    for (const auto& slot : show.slots)
      if (slot.matchType) main = &slot;
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->championship, big.title);
    EXPECT_EQ(main->stake, big.stake);
    EXPECT_EQ(main->matchType, big.matchType);
    for (int season : {1, 2}) {
      int64_t at = calendar.SeasonStart(season) + int64_t(big.week) * kWeek - Cal::SlotSeconds();
      EXPECT_EQ(Cal::ShowAt(calendar, at), showId) << "season " << season;
      EXPECT_EQ(calendar.Week(at), big.week);
      EXPECT_EQ(calendar.Week(at + Cal::SlotSeconds()), big.week % 52 + 1) << "the last slot of its week";
      EXPECT_LE(Cal::ShowAt(calendar, at - Cal::SlotSeconds()), Cat::kRegularShowCount);
    }
  }
  // Between the big shows the weekly shows take turns, every one of them.
  std::set<int> weekly;
  for (int64_t slot = 0; slot < 10; ++slot) weekly.insert(Cal::ShowAt(calendar, Cal::SlotTime(calendar, slot)));
  EXPECT_EQ(weekly, (std::set<int>{1, 2, 3, 4, 5}));
  // The next big show: Junk Wars from the first day; after Champs Challenge, next season's.
  EXPECT_EQ(Cal::NextBigShow(calendar, beginning).showId, Cat::kRegularShowCount + 1);
  int64_t finale = calendar.SeasonStart(2) - Cal::SlotSeconds();
  EXPECT_EQ(Cal::NextBigShow(calendar, finale - 1).time, finale);
  EXPECT_EQ(Cal::NextBigShow(calendar, finale).time, calendar.SeasonStart(2) + 6 * kWeek - Cal::SlotSeconds());
  // Slots before the calendar's start still fall on the grid.
  EXPECT_EQ(Cal::SlotOf(calendar, beginning - 1), -1);
  EXPECT_EQ(Cal::SlotTime(calendar, -1), beginning - Cal::SlotSeconds());
}

class ShowCalendarServer : public ServerFixture {
 protected:
  struct WorldCounts {
    int64_t cards, matches, news, transactions, maxCardId;
    bool operator==(const WorldCounts&) const = default;
  };
  WorldCounts Counts() {
    return WithWorld([](GameServer::Db& db) {
      return WorldCounts{db.ScalarInt(0, "SELECT COUNT(*) FROM show_cards"), db.ScalarInt(0, "SELECT COUNT(*) FROM matches"),
                         db.ScalarInt(0, "SELECT COUNT(*) FROM news"),
                         db.ScalarInt(0, "SELECT COUNT(*) FROM coin_transactions"),
                         db.ScalarInt(0, "SELECT MAX(id) FROM show_cards")};
    });
  }
};

TEST_F(ShowCalendarServer, ANewPlayerSeesACardWithinTheHourAndTheNextBigShow) {
  auto a = Registered("Early Bird");
  Reply r = a->Post("/api/show/getShowsToEnter");
  auto cards = Items(r.root, "show_cards");
  ASSERT_GE(cards.size(), 2u);
  auto first = GameServer::ParseUtc(Text(cards.at(0), "show_date"));
  ASSERT_TRUE(first.has_value());
  EXPECT_LE(*first - clock_->Now(), 3600);
  // Cards are open until their draw, five minutes before the show.
  for (auto card : cards) {
    auto show = GameServer::ParseUtc(Text(card, "show_date")), draw = GameServer::ParseUtc(Text(card, "draw_date"));
    ASSERT_TRUE(show && draw);
    EXPECT_EQ(*show - *draw, GameServer::Rules::kDrawBeforeMinutes * 60);
    EXPECT_GT(*draw, clock_->Now());
    EXPECT_EQ(Int(card, "drawn"), 0);
  }
  EXPECT_EQ(Text(cards.at(cards.size() - 1)["show"], "name"), "Junk Wars") << "open for entry days ahead";
}

TEST_F(ShowCalendarServer, ACatchUpThatFindsNothingDueChangesNothing) {
  auto a = Registered("Quiet Watcher");
  a->Post("/api/show/getShowsToEnter");  // the call has caught the calendar up
  WorldCounts before = Counts();
  GameServer::CatchUpReport report = server_->RunDue(clock_->Now());
  EXPECT_FALSE(report.Changed());
  EXPECT_TRUE(Counts() == before);
  // Within the same slot, a little later, still nothing.
  EXPECT_FALSE(AdvanceTo(clock_->Now() + 60).Changed());
  EXPECT_TRUE(Counts() == before);
}

TEST_F(ShowCalendarServer, ARefusedCallStillMovesTheCalendar) {
  auto a = Registered("Refused Caller");
  int64_t card = OpenCard(*a, 0);
  clock_->Set(TimesOf(card).show);
  // A call that is refused (no such wrestler) still finds the card drawn and run first.
  EXPECT_EQ(Enter(*a, 999999, card).Status(), GameServer::Rules::kStatusRefused);
  EXPECT_EQ(CountRows("SELECT run FROM show_cards WHERE id = ?", card), 2);
}

TEST_F(ShowCalendarServer, AfterALongGapOldCardsAreCancelledAndRefundedAndNewOnesOpen) {
  auto a = Registered("Long Sleeper");
  int64_t w = a->HireNamed("Patient Pat");
  int64_t card = OpenCard(*a, 1);
  const int64_t start = a->Balance();
  ASSERT_EQ(Enter(*a, w, card, 1200).Status(), 0);
  const int64_t fought = CountRows("SELECT COUNT(*) FROM show_cards WHERE run = 2 AND id > ?", 0);
  // The world is closed for two days.
  const int64_t back = clock_->Now() + 2 * 24 * 3600;
  GameServer::CatchUpReport report = AdvanceTo(back);
  EXPECT_GT(report.cancelled, 0);
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM show_cards WHERE id = ?", card), 0);
  // Nothing long past is fought: only a card of the slot that starts right now may be.
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM show_cards WHERE run = 2 AND show_date < ?", back), fought);
  EXPECT_LE(report.run, 1);
  EXPECT_EQ(a->Balance(), start);
  Reply news = a->Post("/api/news/getMyNews");
  ASSERT_GT(Items(news.root, "my_news").size(), 0u);
  EXPECT_EQ(Text(Items(news.root, "my_news").at(0), "title"), "Show Cancelled");
  // The wrestler is free again, and there are cards to enter.
  Reply open = a->Post("/api/show/getShowsToEnter");
  ASSERT_GT(Items(open.root, "show_cards").size(), 0u);
  EXPECT_EQ(Enter(*a, w, OpenCard(*a, 0)).Status(), 0);
}

TEST_F(ShowCalendarServer, TheTimerRunsAnIdleServersCards) {
  // A server of its own whose timer ticks quickly; nobody calls it.
  GameServer::EmbeddedServerOptions options;
  options.dbPath = dir_ + "/timer.db";
  auto clock = std::make_shared<GameServer::ManualClock>(kPinnedNow);
  options.clock = clock;
  options.rngSeed = 5;
  options.calendarTick = std::chrono::milliseconds(10);
  auto server = GameServer::EmbeddedServer::Start(options);
  auto cardRun = [&](const char* sql) {
    std::lock_guard<std::mutex> lock(server->world().Lock());
    return server->world().db().ScalarInt(0, sql);
  };
  auto waitFor = [&](const char* sql) {
    for (int i = 0; i < 500 && !cardRun(sql); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return cardRun(sql);
  };
  ASSERT_TRUE(waitFor("SELECT COUNT(*) FROM show_cards WHERE run = 0")) << "the timer schedules cards";
  int64_t next = cardRun("SELECT id FROM show_cards WHERE run = 0 ORDER BY show_date LIMIT 1");
  int64_t showAt = cardRun(("SELECT show_date FROM show_cards WHERE id = " + std::to_string(next)).c_str());
  clock->Set(showAt);
  EXPECT_TRUE(waitFor(("SELECT run = 2 FROM show_cards WHERE id = " + std::to_string(next)).c_str()));
  server->Stop();
}

}  // namespace
}  // namespace ServerTest
