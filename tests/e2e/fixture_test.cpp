// The fixture's own promises, seen through the client: the calendar that
// server and client share moves only when the test moves it, and the coin
// helper changes what both the server and the client's next refresh read.
#include "core/login_manager.h"
#include "e2e_fixture.h"
#include "gameserver/world.h"
#include "models/coin.h"
#include "models/user.h"

namespace {
constexpr const char* kSeason = "Header/seasonWeekComp/seasonText";
constexpr const char* kWeek = "Header/seasonWeekComp/weekText";
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
}  // namespace

TEST_F(GameTest, TheCalendarMovesOnlyWhenTheTestMovesIt) {
  EnterMain("Calendar Crew");
  EXPECT_EQ(TextAt(kSeason), "Season 1");
  EXPECT_EQ(TextAt(kWeek), "Week 1");
  Pass(60);  // game time is not the calendar
  EXPECT_EQ(Now(), Instant::FromUnixSeconds(kStartTime));

  // Nine hours into day one; 26 days and 3 hours on is week 2 of season 2,
  // for the server and for the client alike.
  AdvanceClock(26 * kDay + 3 * kHour);
  EXPECT_EQ(serverClock->Now(), kStartTime + 26 * kDay + 3 * kHour);
  LaunchClient();
  Pass(LoginManager::kMainSceneDelaySeconds);
  ASSERT_EQ(Scene(), "Main");
  Pass(0);
  EXPECT_EQ(TextAt(kSeason), "Season 2");
  EXPECT_EQ(TextAt(kWeek), "Week 2");

  RunServerCalendar(12 * kHour);
  EXPECT_EQ(Config::Instance()->GetWeekFromDate(Now()), 3);
}

TEST_F(GameTest, SetCoinsWritesTheBalanceTheServerAndTheClientRead) {
  EnterMain("Coin Counters");
  ASSERT_NE(PlayerId(), 0);
  EXPECT_EQ(ServerCoins(), kStartingCoins);
  Ptr<Models::User> user = Config::Instance()->GetUser();
  EXPECT_EQ(user->GetCurrentBalance()->newBalance, kStartingCoins);

  for (int32_t coins : {1200, 0, 40000}) {
    SCOPED_TRACE(coins);
    SetCoins(coins);
    EXPECT_EQ(ServerCoins(), coins);
    Config::Instance()->UpdateCurrentBalance();
    Pass(0);
    ASSERT_NE(user->currentBalance, nullptr);
    EXPECT_EQ(user->currentBalance->newBalance, coins) << "the held user, refreshed";
  }
}

TEST_F(GameTest, RunningTheCalendarDrawsAndRunsTheNextCard) {
  EnterMain("Card Watchers");
  auto card = [&](const char* sql) {
    GameServer::World& world = server_->world();
    std::lock_guard lock(world.Lock());
    return world.db().ScalarInt(0, sql);
  };
  int64_t next = card("SELECT id FROM show_cards WHERE run < 2 ORDER BY show_date LIMIT 1");
  ASSERT_GT(next, 0) << "a new player sees a card coming";
  std::string sql = "SELECT drawn * 10 + run FROM show_cards WHERE id = " + std::to_string(next);
  EXPECT_EQ(card(sql.c_str()), 0);
  RunServerCalendarUntil(next, false);
  EXPECT_EQ(card(sql.c_str()), 10) << "drawn, not yet run";
  RunServerCalendarUntil(next, true);
  EXPECT_EQ(card(sql.c_str()), 12);
  EXPECT_LT(serverClock->Now(), kStartTime + 3600) << "a card within the hour";
}
