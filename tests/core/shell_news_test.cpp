/*
 * Tests the shell's two news calls and its season header against a scripted server. Loading "Main"
 * starts the news check, which compares the server's count with the stored "lastNewsCount" to
 * decide on the marker; the notification call sends the stored "lastNewsID" and shows a banner for
 * a newer item. Replies, the season start and the fake time must be set before StartMain, because
 * the load and the first frames use them.
 */
#include <memory>

#include "api/news.h"
#include "core/config.h"
#include "platform/culture.h"
#include "platform/memory_settings.h"
#include "shell_fixture.h"
#include "shell_peer.h"

namespace {
constexpr const char* kCheckNews = "/api/news/checkNews";
constexpr const char* kNotify = "/api/news/getNewsToNotify";

// Count(5) gives {"status":0,"new_news_length":5}.
std::string Count(int n) { return R"({"status":0,"new_news_length":)" + std::to_string(n) + "}"; }
}  // namespace

// "Main" with the configuration carried over from the start scene and the
// shell's two news calls pointed at a scripted server.
class ShellNewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Settings::SetCurrent(settings);
    // Runs again on every load, reading `seasonStart` and refilling `views` each time; pointers
    // kept from an earlier load are stale.
    app.RegisterScene("Main", [this](View& root) {
      Config& config = root.CreateChild("Config").AddComponent<Config>();
      config.apiUrl = peer.BaseUrl();
      // Left empty, the configuration gets no season start from this fixture.
      if (!seasonStart.empty()) config.SetSeasonDate(seasonStart);
      views = BuildShell(root);
      View& shellView = views.shell->GetView();
      shellView.AddComponent<API::News::CheckNews::Request>();
      shellView.AddComponent<API::News::GetNewsToNotify::Request>();
    });
  }
  void TearDown() override {
    // Drops the fake time, which is global and would otherwise carry over into later tests.
    SetNowForTesting({});
    Settings::SetCurrent(nullptr);
    Log::SetEchoToStderr(true);
  }
  // Loads "Main" and lets its start step and the news check finish.
  void StartMain() {
    app.LoadScene("Main");
    // A failed assertion here leaves StartMain only, not the test that called it.
    ASSERT_TRUE(SettleReplies(app));
  }
  bool MarkerShown() const { return views.shell->newNewsNote->ActiveInHierarchy(); }

  std::shared_ptr<MemorySettings> settings = std::make_shared<MemorySettings>();
  ScriptedPeer peer;
  std::string seasonStart;
  App app;
  ShellViews views;
};

TEST_F(ShellNewsTest, MarkerShowsOnceForEachGrowthOfTheServersCount) {
  struct Start {
    int serverCount;
    bool marker;
    int stored;
  };
  // No stored count and 0 news; then 5 (growth); 3 (a drop: no marker, the
  // stored value follows it down); 4 (growth again from the lowered value).
  for (Start s : {Start{0, false, 0}, Start{5, true, 5}, Start{3, false, 3}, Start{4, true, 4}, Start{4, false, 4}}) {
    // Every pass reloads "Main" with a fresh marker view, so only the stored count links one pass
    // to the next. The final 4 equals the stored 4, and equal is not growth.
    SCOPED_TRACE(s.serverCount);
    peer.Reply(kCheckNews, Count(s.serverCount));
    StartMain();
    EXPECT_EQ(MarkerShown(), s.marker);
    // The default of -1 tells a stored 0 from a count that was never written.
    EXPECT_EQ(settings->GetInt("lastNewsCount", -1), s.stored);
  }
  EXPECT_EQ(peer.Hits(kCheckNews), 5);
}

TEST_F(ShellNewsTest, FailedNewsChecksChangeNothing) {
  settings->SetInt("lastNewsCount", 2);
  // The first reply has a good status in its body but a failing HTTP code, the second the reverse;
  // either one is enough to fail the check.
  for (auto [body, status] : {std::pair{std::string(R"({"status":0})"), 500},
                              std::pair{std::string(R"({"status":-1,"message":"No session."})"), 200}}) {
    peer.Reply(kCheckNews, body, status);
    StartMain();
    EXPECT_FALSE(MarkerShown());
    EXPECT_EQ(settings->GetInt("lastNewsCount"), 2);
    // The failure stays silent: no loader with an error icon appears.
    EXPECT_FALSE(views.shell->loaderModal->loader->ActiveSelf());
  }
}

TEST_F(ShellNewsTest, OpeningTheInboxHidesTheMarker) {
  peer.Reply(kCheckNews, Count(1));
  StartMain();
  ASSERT_TRUE(MarkerShown());
  views.shell->OpenInbox();
  EXPECT_FALSE(MarkerShown());
}

TEST_F(ShellNewsTest, NotificationShowsTheNewestItemOnceAndRemembersIt) {
  peer.Reply(kCheckNews, Count(0));
  StartMain();
  peer.Reply(kNotify, R"({"status":0,"news_item":{"id":42,"title":"Title Change","description":"A new champion."}})");
  views.shell->AttemptGetNewsToNotify();
  ASSERT_TRUE(SettleReplies(app));
  // With nothing remembered yet, the id sent is 0.
  EXPECT_EQ(peer.LastForm(kNotify), "last_news_id=0");
  auto& banner = *views.shell->inAppNotificationsModal;
  EXPECT_TRUE(banner.modal->ActiveSelf());
  EXPECT_EQ(banner.modalTitle->text, "Title Change");
  EXPECT_EQ(banner.modalText->text, "A new champion.");
  EXPECT_EQ(settings->GetInt("lastNewsID"), 42);

  // Nothing newer: no banner, and the remembered id stays.
  app.Advance(3.0);
  // Settling replies does not move the clock, so the banner needed the 3 s above to close before
  // its absence can mean anything.
  ASSERT_FALSE(banner.modal->ActiveSelf());
  peer.Reply(kNotify, R"({"status":0})");
  views.shell->AttemptGetNewsToNotify();
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(peer.LastForm(kNotify), "last_news_id=42");
  EXPECT_FALSE(banner.modal->ActiveSelf());
  EXPECT_EQ(settings->GetInt("lastNewsID"), 42);
}

TEST_F(ShellNewsTest, HeaderShowsSeasonAndWeekOfTheStartOnce) {
  peer.Reply(kCheckNews, Count(0));
  // Has to precede StartMain, since the scene builder reads it.
  seasonStart = "2024-01-01 00:00:00";
  // 30 days and 6 hours after the season start.
  SetNowForTesting([] { return Instant::FromUtc(2024, 1, 31, 6, 0, 0); });
  StartMain();
  EXPECT_EQ(views.shell->seasonText->text, "Season 2");
  EXPECT_EQ(views.shell->weekText->text, "Week 9");
  // The header is not refreshed while the game runs.
  SetNowForTesting([] { return Instant::FromUtc(2024, 2, 20, 0, 0, 0); });
  // The fake date is now almost 20 days later, but frames alone do not recompute the header.
  app.Advance(2.0);
  EXPECT_EQ(views.shell->weekText->text, "Week 9");
}
