// The fixture's own promises, seen through the client: the calendar that
// server and client share moves only when the test moves it, and the coin
// helper changes what both the server and the client's next refresh read.
#include "core/login_manager.h"
#include "e2e_fixture.h"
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
