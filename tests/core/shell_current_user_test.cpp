/*
 * Exercises the current user that Config holds, from installation through later updates to a
 * balance fetched over HTTP. SetUser installs the object it is given and stores its token;
 * UpdateUser copies a later user's fields into that same object, and UpdateCurrentBalance does so
 * with the user in a reply from the ScriptedPeer. OnUserUpdate feeds the `updates` list, so the
 * tests can count the raises and see which object was announced. Settings live in memory and are
 * replaced for each test.
 */
#include <memory>

#include "api/session.h"
#include "api/user.h"
#include "core/config.h"
#include "models/coin.h"
#include "models/user.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/memory_settings.h"
#include "shell_peer.h"

#include <gtest/gtest.h>

namespace {
// Gives each user its own nested records, so comparing pointers later shows whether two users
// share one.
Ptr<Models::User> MakeUser(int32_t id, std::string name, std::string token) {
  auto u = std::make_shared<Models::User>();
  u->id = id;
  u->name = std::move(name);
  u->token = std::move(token);
  u->currentBalance = std::make_shared<Models::CoinTransaction>();
  u->userSeasonStats = std::make_shared<Models::UserSeasonStats>();
  return u;
}

// The default `beginning` is a readable date; a test passes other text to make the season start
// unreadable.
Ptr<API::Session::UserResponse> Reply(Ptr<Models::User> user, std::string beginning = "2024-01-01 00:00:00") {
  auto r = std::make_shared<API::Session::UserResponse>();
  r->user = std::move(user);
  r->beginning = std::move(beginning);
  return r;
}
}  // namespace

class CurrentUserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Settings::SetCurrent(settings);
    View& view = app.SceneRoot().CreateChild("Config");
    config = &view.AddComponent<Config>();
    view.AddComponent<API::User::GetCurrentBalance::Request>();
    config->apiUrl = peer.BaseUrl();
    // Keeps the pointer itself rather than a copy, which lets tests check the identity of the
    // announced user.
    config->OnUserUpdate.AddListener([this](Ptr<Models::User> u) { updates.push_back(u); });
    app.Advance(0.1);
  }
  void TearDown() override {
    Settings::SetCurrent(nullptr);
    Log::SetEchoToStderr(true);
  }

  LogCapture log;
  std::shared_ptr<MemorySettings> settings = std::make_shared<MemorySettings>();
  ScriptedPeer peer;
  App app;
  // Owned by its view in the scene of `app`, never by the fixture.
  Config* config = nullptr;
  std::vector<Ptr<Models::User>> updates;
};

TEST_F(CurrentUserTest, TheHeldUserIsTheFirstObjectAndTakesLaterUsersFieldsButNotTheirToken) {
  auto first = MakeUser(1, "Iron Rosters", "first-token");
  config->SetUser(Reply(first));
  EXPECT_EQ(config->GetUser(), first);
  EXPECT_EQ(settings->GetString("token"), "first-token");
  ASSERT_EQ(updates.size(), 1u) << "installing raises the update once";
  EXPECT_EQ(updates[0], first);
  // 27 January is 26 days after Reply's default beginning, so the answer 2 depends on the date in
  // the reply having been applied.
  EXPECT_EQ(config->GetSeasonFromDate(Instant::FromUtc(2024, 1, 27)), 2) << "the season start is set";

  auto second = MakeUser(2, "Steel Rosters", "second-token");
  config->UpdateUser(second);
  EXPECT_EQ(config->GetUser(), first);
  EXPECT_EQ(first->id, 2);
  EXPECT_EQ(first->name, "Steel Rosters");
  EXPECT_EQ(first->currentBalance, second->currentBalance) << "the nested records are shared, not copied";
  EXPECT_EQ(first->userSeasonStats, second->userSeasonStats);
  EXPECT_EQ(first->token, "first-token");
  EXPECT_EQ(settings->GetString("token"), "first-token") << "UpdateUser never writes the token";
  ASSERT_EQ(updates.size(), 2u);
  // The event carries the held object, not the one passed to UpdateUser, so references taken
  // earlier stay current.
  EXPECT_EQ(updates[1], first);
}

TEST_F(CurrentUserTest, OnlyAPresentNonEmptyTokenIsStored) {
  settings->SetString("token", "kept");
  config->SetUser(Reply(MakeUser(1, "A", "")));
  EXPECT_EQ(settings->GetString("token"), "kept");
  // This overload takes a user without a reply, and follows the same token rule.
  config->SetUser(MakeUser(1, "A", "fresh"));
  EXPECT_EQ(settings->GetString("token"), "fresh");
  // The token must not appear in the log at any level.
  for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find("fresh"), std::string::npos) << e.message;
}

TEST_F(CurrentUserTest, ASeasonStartThatCannotBeReadComesAfterTheUserIsInstalled) {
  // Sets a known good start first, so the failed read can be seen to leave it in place.
  ASSERT_TRUE(config->SetSeasonDate("2024-01-01 00:00:00"));
  Instant before = config->beginning;
  config->SetUser(Reply(MakeUser(7, "A", "t"), "not a date"));
  EXPECT_NE(config->GetUser(), nullptr);
  EXPECT_EQ(updates.size(), 1u);
  EXPECT_EQ(config->beginning, before);
}

TEST_F(CurrentUserTest, BalanceRefreshCopiesTheRepliesUserAndIgnoresFailures) {
  auto held = MakeUser(1, "A", "t");
  config->SetUser(held);
  // Updating the held user from itself must work too; the raises so far are then cleared so that
  // the counts below start at zero.
  config->UpdateUser(held);
  updates.clear();
  const std::string path = "/api/user/getCurrentBalance";

  // The reply's user has no token, yet the held token must still be "t" afterwards.
  peer.Reply(path, R"({"status":0,"user":{"id":1,"name":"A","current_balance":{"new_balance":12500}}})");
  config->UpdateCurrentBalance();
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(peer.LastForm(path), "") << "an empty form";
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(config->GetUser(), held);
  ASSERT_NE(held->currentBalance, nullptr);
  EXPECT_EQ(held->currentBalance->newBalance, 12500);
  EXPECT_EQ(held->token, "t");

  auto balance = held->currentBalance;
  log.Clear();
  // Three ways to fail: an HTTP error, a refusal inside a good HTTP reply, and a success that
  // carries no user.
  for (auto [body, status] : {std::pair{std::string("{}"), 500},
                              std::pair{std::string(R"({"status":-1,"message":"No session."})"), 200},
                              std::pair{std::string(R"({"status":0})"), 200}}) {
    peer.Reply(path, body, status);
    config->UpdateCurrentBalance();
    ASSERT_TRUE(SettleReplies(app));
  }
  EXPECT_EQ(updates.size(), 1u) << "no refresh from a failed or empty reply";
  EXPECT_EQ(held->currentBalance, balance);
  EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
  EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}
