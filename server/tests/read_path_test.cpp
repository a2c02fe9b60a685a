// Calls that only read run beside the writer on their own connection: they see the
// calendar caught up first, and a writer's transaction whole or not at all.
#include "gameserver/game/accounts.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

class ReadPath : public ServerFixture {};

TEST_F(ReadPath, AReadSeesTheCalendarCaughtUpFirst) {
  auto a = Registered("Early Reader");
  int64_t card = OpenCard(*a, 0);
  ASSERT_GT(card, 0);
  // Past its draw, with nothing but reads asking: the card is drawn before they look.
  clock_->Set(TimesOf(card).draw + 1);
  Reply details = a->Post("/api/show/getShowCardDetails", {{"show_card_id", std::to_string(card)}});
  EXPECT_EQ(Int(details["show_card"], "drawn"), 1) << details.body.substr(0, 300);
  Reply open = a->Post("/api/show/getShowsToEnter");
  for (auto c : Items(open.root, "show_cards")) EXPECT_NE(Int(c, "id"), card);
}

TEST_F(ReadPath, AReadDuringAWritersTransactionSeesItWholeOrNotAtAll) {
  auto a = Registered("Watched Purse");
  const int64_t before = a->Balance();
  auto history = [&] { return Items(a->Post("/api/transaction/getMyCoinTransactionHistory").root, "coin_transactions").size(); };
  const size_t rowsBefore = history();

  // A writer of its own, outside the server, holding its transaction open half-way
  // through two changes of coins.
  GameServer::Db writer(DbPath());
  writer.Exec("BEGIN IMMEDIATE");
  GameServer::MoveCoins(writer, clock_->Now(), a->id(), 700, GameServer::Catalogue::kCoinsPurse);
  // Read while the writer holds its transaction: neither the balance nor the row has moved.
  EXPECT_EQ(a->Balance(), before);
  EXPECT_EQ(history(), rowsBefore);
  GameServer::MoveCoins(writer, clock_->Now(), a->id(), 300, GameServer::Catalogue::kCoinsPurse);
  EXPECT_EQ(a->Balance(), before);
  writer.Exec("COMMIT");
  // After it: both changes, whole.
  EXPECT_EQ(a->Balance(), before + 1000);
  EXPECT_EQ(history(), rowsBefore + 2);
}

// The two searches by name bind their pattern so that SQLite keeps one compiled plan:
// a bare "LIKE ?" is compiled again for every new keyword, which was a twentieth of the
// server's time under load.
TEST_F(ReadPath, SearchesByNameKeepTheirCompiledStatementsWhateverTheKeyword) {
  auto a = Registered("Keyword Hunter");
  auto b = Registered("Other Roster");
  auto search = [&](const char* keyword) {
    EXPECT_EQ(a->Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", keyword}}).Status(), 0);
    EXPECT_EQ(b->Post("/api/wrestler/getWrestlersToCutPromoOn", {{"keyword", keyword}}).Status(), 0);
  };
  auto reprepares = [&] {
    std::lock_guard<std::mutex> lock(server_->world().Lock());
    return server_->world().Reprepares();
  };
  search("");  // every statement prepared once
  const int before = reprepares();
  for (const char* keyword : {"a", "Iron", "50%_off", "\\", "zz", "Ivy"}) {
    SCOPED_TRACE(keyword);
    search(keyword);
  }
  EXPECT_EQ(reprepares(), before);
}

}  // namespace
}  // namespace ServerTest
