// Sessions: registering and logging in set the cookie, every other call finds its player
// by it, and tokens are long random values that the world keeps only hashed.
#include "gameserver/rules.h"
#include "gameserver/util/sha256.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

using GameServer::Rules::kStatusNoSession;
using GameServer::Rules::kStatusRefused;

// Adds nothing to the fixture. Each Player here is a separate client with its own cookie, so two
// clients can hold different sessions of one roster. Where a reply cannot show what was stored,
// the tests read the tables through WithWorld or CountRows.
class Sessions : public ServerFixture {};

TEST_F(Sessions, RegisteringGivesATokenACookieAndTheCalendar) {
  auto a = NewPlayer("Calendar Roster");
  Reply r = a->Register();
  EXPECT_NE(r.setCookie.find("rv_session="), std::string::npos);
  EXPECT_NE(r.setCookie.find("HttpOnly"), std::string::npos);
  EXPECT_EQ(a->token().size(), 64u);
  // Together with the length check this pins the token to 64 lowercase hex digits, which is room
  // for 256 bits: npos comes back only when no other character is found.
  EXPECT_EQ(a->token().find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(Text(r.root, "beginning"), "2030-03-04 00:00:00");
  EXPECT_EQ(Int(r.root, "currentSeason"), 1);
  EXPECT_EQ(Int(r.root, "currentWeek"), 1);
  EXPECT_EQ(Int(r["user"]["current_balance"], "new_balance"), GameServer::Rules::kStartingBalance);

  // 10 h past the start plus 27 days 13 h is 671 h: season 2 (26 days = 624 h), and
  // 671 / 12 = 55 weeks since the start, week 55 mod 52 + 1 = 4.
  clock_->Advance(27 * 24 * 3600 + 13 * 3600);
  // Season and week are worked out from the clock at the time of the call, while the beginning has
  // to stay where it was even though a new season has started.
  Reply later = a->Login();
  EXPECT_EQ(Int(later.root, "currentSeason"), 2);
  // The same week counted from the season's start: 671 - 624 = 47 h, which is three whole weeks of
  // 12 h, so the fourth week is running.
  EXPECT_EQ(Int(later.root, "currentWeek"), 4);
  EXPECT_EQ(Text(later.root, "beginning"), "2030-03-04 00:00:00");
}

TEST_F(Sessions, RosterNamesAreUniqueAndOfAFairLength) {
  auto a = Registered("Unique Roster");
  struct Row {
    std::string name;
    bool accepted;
  };
  // The first two rows differ from the registered name only in case, so a name is taken whatever
  // its case. The others sit on both sides of the length limits: 2 and 25 characters are refused,
  // 3 and 24 accepted. An accepted name stays taken, so a new row must not repeat an earlier one.
  const std::vector<Row> rows = {{"unique roster", false}, {"UNIQUE ROSTER", false}, {"ab", false},
                                 {std::string(25, 'r'), false}, {"abc", true},        {std::string(24, 's'), true}};
  for (const auto& row : rows) {
    auto p = NewPlayer(row.name);
    Reply r = p->Post("/api/session/getNewToken", {{"name", row.name}, {"appVersion", "1"}, {"platform", "android"}});
    EXPECT_EQ(r.Status() == 0, row.accepted) << row.name << ": " << r.body;
    // A refusal must not set a cookie, or the client would hold a session for a roster it was
    // denied.
    EXPECT_EQ(r.setCookie.empty(), !row.accepted) << row.name;
  }
}

TEST_F(Sessions, LoggingInFindsTheSameRosterAndStoresNoSecretInClear) {
  auto a = Registered("Returning Roster");
  // The wrestler marks the roster: finding exactly one from the second client shows that it
  // reached the same player and not a new one.
  int64_t w = a->HireNamed("Loyal Luke");
  ASSERT_GT(w, 0);
  std::string firstCookie = a->cookie();

  auto again = NewPlayer("Returning Roster");
  Reply r = again->Post("/api/session/loginWithToken",
                        {{"token", a->token()}, {"appVersion", "0.2.0"}, {"platform", "android"}});
  ASSERT_EQ(r.Status(), 0) << r.body;
  EXPECT_EQ(Int(r["user"], "id"), a->id());
  EXPECT_EQ(Text(r["user"], "token"), a->token());
  EXPECT_FALSE(r.setCookie.empty());
  // A log-in opens a session of its own and does not hand out the existing one again.
  EXPECT_NE(again->cookie(), firstCookie);
  Reply list = again->Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", ""}});
  EXPECT_EQ(Items(list.root, "wrestlers").size(), 1u);
  EXPECT_EQ(a->Post("/api/user/getCurrentBalance").Status(), 0) << "the first session still works";

  // Everything after the first equals sign is taken as the token. The hash lookup below finds its
  // row only if no cookie attributes follow the value.
  std::string sessionToken = firstCookie.substr(firstCookie.find('=') + 1);
  WithWorld([&](GameServer::Db& db) {
    // Finding no row for the clear value proves little alone, since a wrong column or value would
    // give 0 too. Each such check is therefore paired with one that finds exactly one row under
    // the SHA-256 hex.
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM users WHERE token_hash = ?", a->token()), 0);
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM users WHERE token_hash = ?", GameServer::Sha256Hex(a->token())), 1);
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM sessions WHERE token_hash = ?", sessionToken), 0);
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM sessions WHERE token_hash = ?", GameServer::Sha256Hex(sessionToken)),
              1);
    return 0;
  });
}

TEST_F(Sessions, NoValidSessionMeansNoPlayersData) {
  auto a = Registered("Private Roster");
  ASSERT_GT(a->HireNamed("Secret Sid"), 0);
  std::string good = a->cookie();
  struct Row {
    const char* what;
    std::string cookie;
  };
  // The row with another cookie's name carries a session value that does work under rv_session, so
  // only the name can be the reason for its refusal. The stale one has the right length and
  // alphabet but belongs to no session.
  const std::vector<Row> rows = {
      {"no cookie", ""},
      {"a stale session", "rv_session=" + std::string(64, '0')},
      {"garbage", "rv_session=%%%; other=1"},
      {"another cookie's name", "session=" + good.substr(good.find('=') + 1)},
      {"a huge cookie", "rv_session=" + std::string(4000, 'a')},
  };
  for (const auto& row : rows) {
    // A new client for each row, so no cookie is carried over from the row before.
    auto p = NewPlayer("Intruder");
    p->SetCookie(row.cookie);
    for (const char* path : {"/api/user/getCurrentBalance", "/api/wrestler/getMyWrestlers", "/api/news/getMyNews"}) {
      Reply r = p->Post(path, {{"retired", "0"}, {"keyword", ""}});
      // A missing session is reported in the envelope's status; the HTTP status stays 200.
      EXPECT_EQ(r.http, 200) << row.what;
      EXPECT_EQ(r.Status(), kStatusNoSession) << row.what << " " << path << ": " << r.body;
      EXPECT_EQ(r.body.find("Secret Sid"), std::string::npos);
    }
  }
  auto p = NewPlayer("Bad Token");
  Reply r = p->Post("/api/session/loginWithToken", {{"token", std::string(64, 'f')}, {"appVersion", "1"}, {"platform", "x"}});
  // Logging in needs no session, so an unknown token gives the refused status and not the
  // no-session one.
  EXPECT_EQ(r.Status(), kStatusRefused);
  EXPECT_TRUE(r.setCookie.empty());
  // Computer-run rosters have no token at all: an empty one finds nobody.
  EXPECT_EQ(p->Post("/api/session/loginWithToken", {{"token", ""}, {"appVersion", "1"}, {"platform", "x"}}).Status(),
            kStatusRefused);
}

TEST_F(Sessions, ALogInPastTheBoundDropsTheOldestSessionOnly) {
  constexpr int kMax = GameServer::Rules::kSessionsPerPlayerMax;
  auto other = Registered("Bystander Roster");
  auto a = Registered("Many Clients");  // the registration is the oldest session
  std::vector<std::unique_ptr<Player>> clients;
  // The registration and kMax log-ins make kMax + 1 sessions, exactly one over the bound.
  for (int i = 0; i < kMax; ++i) {
    // Some log-ins share a second: the order they came in still decides.
    if (i % 3 == 0) clock_->Advance(1);
    auto client = NewPlayer("Many Clients");
    Reply r = client->Post("/api/session/loginWithToken",
                           {{"token", a->token()}, {"appVersion", "1"}, {"platform", "android"}});
    ASSERT_EQ(r.Status(), 0) << r.body;
    clients.push_back(std::move(client));
  }
  EXPECT_EQ(a->Post("/api/user/getCurrentBalance").Status(), kStatusNoSession) << "the oldest session is dropped";
  for (size_t i = 0; i < clients.size(); ++i)
    EXPECT_EQ(clients[i]->Post("/api/user/getCurrentBalance").Status(), 0) << "client " << i;
  // The dropped session's row is gone from the table, not merely ignored.
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM sessions WHERE user_id = ?", a->id()), kMax);
  EXPECT_EQ(other->Post("/api/user/getCurrentBalance").Status(), 0) << "another player's session stays";

  // One more: now the first of the log-ins goes.
  auto latest = NewPlayer("Many Clients");
  ASSERT_EQ(latest->Post("/api/session/loginWithToken", {{"token", a->token()}, {"appVersion", "1"}, {"platform", "x"}})
                .Status(),
            0);
  // Clients 0, 1 and 2 logged in within the same second, as the clock moves at i = 0 and next at i
  // = 3. Client 0 going while client 1 stays shows that arrival order settles a tie.
  EXPECT_EQ(clients[0]->Post("/api/user/getCurrentBalance").Status(), kStatusNoSession);
  EXPECT_EQ(clients[1]->Post("/api/user/getCurrentBalance").Status(), 0);
  EXPECT_EQ(latest->Post("/api/user/getCurrentBalance").Status(), 0);
}

}  // namespace
}  // namespace ServerTest
