// Bad input never crashes the server and never half-changes the world: missing and
// non-numeric fields, huge bodies, unknown paths and methods, and races between sessions.
#include <atomic>
#include <set>
#include <thread>

#include "built_groups.h"
#include "contract/contract_table.h"
#include "gameserver/rules.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

using GameServer::Rules::kStatusRefused;


class Robustness : public ServerFixture {
 protected:
  // The server still answers a plain call after whatever came before.
  void ExpectAlive() {
    // A new player without a session registers, so the probe shows that the server can still write
    // to its world and not merely answer.
    auto p = NewPlayer("Alive Check");
    Reply r = p->Post("/api/session/getNewToken",
                      {{"name", "Alive " + std::to_string(++alive_)}, {"appVersion", "1"}, {"platform", "android"}});
    EXPECT_EQ(r.Status(), 0) << r.body;
  }
  // Numbers the probes so that two in one test use different names: "Alive 1", then "Alive 2".
  // GoogleTest builds a new fixture for each test, so it starts again at 0.
  int alive_ = 0;
};

TEST_F(Robustness, MissingAndNonNumericFieldsAreRefusedWithTheFieldNamed) {
  // The calls and their fields come from the contract table, so a call added there in a built
  // group is tested without a change here.
  const auto table = Contract::Load();
  auto a = Registered("Field Tester");
  int64_t w = a->HireNamed("Field Fern");
  ASSERT_GT(w, 0);
  // Several of these would pass a careless parser: "1.5" and "12abc" begin with valid digits, and
  // 99999999999 is a whole number but too large for 32 bits, whose signed maximum is 2147483647.
  // The empty string is a field that is present but holds no number.
  const std::vector<std::string> badNumbers = {"abc", "1.5", "", "99999999999", "12abc", "--1"};
  for (const auto& call : table.calls) {
    // The session calls are left to the end of the test, where they are checked with a form of
    // their own.
    if (!kBuiltGroups.count(call.group) || call.group == "Session") continue;
    Fields good;
    // Fields are added in the order of call.args, so index i means the same field in both. The
    // erase and the replacement below depend on that. The complete form is never posted itself,
    // which is why the world should stay as it was.
    for (const auto& arg : call.args) good.emplace_back(arg.formName, arg.kind == Contract::Kind::Int ? std::to_string(w) : "");
    for (size_t i = 0; i < call.args.size(); ++i) {
      Fields missing = good;
      missing.erase(missing.begin() + static_cast<long>(i));
      Reply r = a->Post(call.path, missing);
      // A refused field is an answer of the game, not of HTTP: the code stays 200 and the refusal
      // is in the body's status.
      EXPECT_EQ(r.http, 200) << call.FullName();
      EXPECT_EQ(r.Status(), kStatusRefused) << call.FullName() << " without " << call.args[i].formName << ": " << r.body;
      EXPECT_NE(r.Message().find(call.args[i].formName), std::string::npos) << r.Message();
      // Text fields have no malformed value to try here, so for them only the missing case is
      // tested.
      if (call.args[i].kind != Contract::Kind::Int) continue;
      for (const auto& bad : badNumbers) {
        Fields wrong = good;
        wrong[i].second = bad;
        Reply rw = a->Post(call.path, wrong);
        EXPECT_EQ(rw.Status(), kStatusRefused) << call.FullName() << " " << call.args[i].formName << "=" << bad;
      }
    }
  }
  // Nothing was changed by any of it.
  Reply mine = a->Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", ""}});
  auto list = Items(mine.root, "wrestlers");
  // One wrestler still on the active list, under the old name, means that no call above hired,
  // retired or renamed anyone.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(Text(list.at(0)["wrestler"], "name"), "Field Fern");
  // The session calls check their fields too.
  for (const char* path : {"/api/session/getNewToken", "/api/session/loginWithToken"})
    EXPECT_EQ(a->Post(path, {{"platform", "android"}}).Status(), kStatusRefused) << path;
}

TEST_F(Robustness, HugeBodiesUnknownPathsAndOtherMethodsGetCleanErrors) {
  httplib::Client client("127.0.0.1", Port());
  client.set_read_timeout(10, 0);
  // Two MiB of padding, which must be above the server's body limit for the 413 below to come.
  std::string huge = "name=" + std::string(2 * 1024 * 1024, 'x') + "&appVersion=1&platform=android";
  auto big = client.Post("/api/session/getNewToken", huge, "application/x-www-form-urlencoded");
  // The server answers 413 and closes the connection at once; a client still
  // writing the rest of the body may see the connection closed before it
  // reads the answer (it depends on timing). Either is a clean refusal, as
  // long as the server lives on.
  if (big)
    EXPECT_EQ(big->status, 413);
  else
    EXPECT_TRUE(big.error() == httplib::Error::Write || big.error() == httplib::Error::Read)
        << httplib::to_string(big.error());
  ExpectAlive();

  // These cover an unknown call in a known group, paths too short to name a call, a path with dots
  // in it, and a known call with its group in capitals, which shows that paths are matched by
  // exact case.
  for (const char* path : {"/api/wrestler/noSuchCall", "/", "/api", "/api/../etc/passwd", "/api/WRESTLER/getMyWrestlers"}) {
    auto r = client.Post(path, "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(r) << path;
    EXPECT_EQ(r->status, 404) << path;
  }
  // The path exists but is meant for POST, so any error code will do and the exact one is left
  // open.
  auto get = client.Get("/api/wrestler/getMyWrestlers");
  ASSERT_TRUE(get);
  EXPECT_GE(get->status, 400);
  auto json = client.Post("/api/news/getNewsToNotify", R"({"last_news_id": 1})", "application/json");
  ASSERT_TRUE(json);
  EXPECT_EQ(json->status, 200);
  EXPECT_NE(json->body.find("\"status\":-1"), std::string::npos) << "no session, so refused before the fields";
  ExpectAlive();
}

TEST_F(Robustness, TwoSessionsRacingForOneOfferHireOnce) {
  auto a = Registered("Racing Roster");
  Reply offers = a->Post("/api/wrestler/getWrestlerOffers");
  std::string offer = std::to_string(Int(Items(offers.root, "offers").at(0), "id"));
  int64_t balance = a->Balance();
  constexpr int kRacers = 8;
  std::vector<std::unique_ptr<Player>> racers;
  // All logins finish before the first thread starts, so the race is over the hire alone. A failed
  // ASSERT returns from the test here, while there is no running thread to leave behind.
  for (int i = 0; i < kRacers; ++i) {
    racers.push_back(NewPlayer("Racing Roster"));
    ASSERT_EQ(racers.back()->Post("/api/session/loginWithToken",
                                  {{"token", a->token()}, {"appVersion", "1"}, {"platform", "android"}})
                  .Status(),
              0);
  }
  std::atomic<int> wins{0}, refusals{0};
  std::vector<std::thread> threads;
  // Each thread gets a plain pointer to its own player. The players stay owned by the vector,
  // which outlives the threads because they are joined below.
  for (auto& racer : racers)
    threads.emplace_back([&, p = racer.get()] {
      Reply r = p->Post("/api/wrestler/hireWrestler", {{"wrestler_offer_id", offer}});
      (r.Status() == 0 ? wins : refusals)++;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(wins.load(), 1);
  EXPECT_EQ(refusals.load(), kRacers - 1);
  Reply mine = a->Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", ""}});
  EXPECT_EQ(Items(mine.root, "wrestlers").size(), 1u);
  // Coin rows are counted as well as wrestlers, because a losing request that still moved coins
  // would leave its trace here.
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM coin_transactions WHERE user_id = ?", a->id()), 2);
  // The price of the offer was not read, so the test asks only that something was paid.
  EXPECT_LT(a->Balance(), balance);
}

TEST_F(Robustness, ManyPlayersAtOnceAllGetTheirOwnWorld) {
  constexpr int kPlayers = 24;
  // Threads add to one atomic counter, and the test judges it after joining them.
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < kPlayers; ++i)
    threads.emplace_back([&, i] {
      Player p(Port(), "Crowd " + std::to_string(i));
      Reply reg = p.Post("/api/session/getNewToken",
                         {{"name", "Crowd " + std::to_string(i)}, {"appVersion", "1"}, {"platform", "android"}});
      // Without an account there is no id to compare with, so this player stops after one counted
      // failure.
      if (reg.Status() != 0) return void(++failures);
      int64_t id = Int(reg["user"], "id");
      for (int k = 0; k < 5; ++k) {
        Reply r = p.Post("/api/user/getCurrentBalance");
        // Comparing the id catches a reply meant for another session, which a good status alone
        // would hide.
        if (r.Status() != 0 || Int(r["user"], "id") != id) ++failures;
        if (p.Post("/api/wrestler/getWrestlerOffers").Status() != 0) ++failures;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(failures.load(), 0);
  // CountRows binds one value, so the query carries a condition on id that rules out no user. Had
  // two registrations shared an account, the count would fall below 24.
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM users WHERE is_computer = 0 AND id > ?", 0), kPlayers);
}

}  // namespace
}  // namespace ServerTest
