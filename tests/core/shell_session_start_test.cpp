/*
 * Walks the start scene from the stored token to "Main". LoginManager tries the token and either
 * welcomes the player or opens SignUpComponent, which leads through story pages, terms and a name
 * to a new token; both paths hand the user to Config and change scene after a 3 s wait. A scripted
 * server answers the two session calls. Tests settle the replies with the clock standing still,
 * then advance it to check the waits. Failures fall into two kinds: a refusal by the server, and a
 * reply that is missing or unusable.
 */
#include <memory>

#include "api/session.h"
#include "core/config.h"
#include "core/login_manager.h"
#include "core/sign_up_component.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/memory_settings.h"
#include "shell_peer.h"

#include <gtest/gtest.h>

namespace {
constexpr const char* kLogin = "/api/session/loginWithToken";
constexpr const char* kRegister = "/api/session/getNewToken";

// Name and token are pasted in without escaping, so they must not contain quotes or backslashes.
// `beginning` sits beside the user, not inside it.
std::string UserReply(const std::string& name, const std::string& token) {
  return R"({"status":0,"user":{"id":3,"name":")" + name + R"(","token":")" + token +
         R"("},"beginning":"2024-01-01 00:00:00"})";
}
}  // namespace

// The start scene's log-in and registration, built from plain views and
// talking to a scripted server.
class SessionStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Settings::SetCurrent(settings);
    // A recognisable version, so the login test can find it again in the form that was sent.
    app.versionText = "9.8.7";
    app.RegisterScene("Main", [](View& root) { root.CreateChild("MainRoot"); });
    View& root = app.SceneRoot();
    config = &root.CreateChild("Config").AddComponent<Config>();
    config->apiUrl = peer.BaseUrl();

    View& loginView = root.CreateChild("LoginManager");
    login = &loginView.AddComponent<LoginManager>();
    loginView.AddComponent<API::Session::LoginWithToken::Request>();
    login->initialLoader = root.CreateChild("initialLoader");
    login->loadingText = login->initialLoader->AddComponent<Text>();
    // Hidden at first, so seeing it later proves that the login showed it.
    login->initialLoader->SetActive(false);

    View& page = root.CreateChild("SignUpPage");
    login->SignUpPage = page;
    // The component sits on the page that gets hidden, so it is inactive until CallSignUp shows
    // the page.
    signUp = &page.AddComponent<SignUpComponent>();
    page.AddComponent<API::Session::GetNewToken::Request>();
    // Creates a named child of the page in the given starting state.
    auto child = [&](const char* name, bool shown) -> View& {
      View& v = page.CreateChild(name);
      v.SetActive(shown);
      return v;
    };
    // Only page A starts visible, which matches a `storyCount` of 0.
    signUp->storyA = child("storyA", true);
    signUp->storyB = child("storyB", false);
    signUp->storyC = child("storyC", false);
    signUp->storyD = child("storyD", false);
    signUp->termsAcceptPanel = child("termsAcceptPanel", false);
    signUp->fullTerms = child("fullTerms", false);
    signUp->errorTerms = child("errorTerms", false);
    signUp->errorTextWrap = child("errorTextWrap", false);
    signUp->ErrorText = signUp->errorTextWrap->AddComponent<Text>();
    // Lies outside the story pages, so changing page does not hide the input.
    signUp->OrgNameText = child("OrgNameText", true).AddComponent<TextInput>();
    signUp->signInLoader = child("signInLoader", false);
    signUp->signInText = signUp->signInLoader->AddComponent<Text>();
    // Both icons are active in themselves and hidden only by their parent; once the loader shows,
    // the component must choose between them.
    signUp->signInLoadingIcon = signUp->signInLoader->CreateChild("icon");
    signUp->signInCheck = signUp->signInLoader->CreateChild("check");
    // Comes after all children exist; each keeps its own state and appears with the page.
    page.SetActive(false);

    // Login and registration count their failures separately, so a test can tell which side
    // reported.
    login->OnServerFailure.AddListener([this] { ++loginServerFailures; });
    signUp->OnServerFailure.AddListener([this] { ++signUpServerFailures; });
    // Keeps the message from the reply, to compare it with the text on screen.
    signUp->OnLogicFailure.AddListener([this](Ptr<HttpResponse> r) { logicFailures.push_back(r->message); });
    app.Advance(0.1);
  }
  void TearDown() override {
    Settings::SetCurrent(nullptr);
    Log::SetEchoToStderr(true);
  }

  // Takes parents into account: while the page is hidden, none of its children counts as shown.
  bool Shown(const Ref<View>& v) const { return v && v->ActiveInHierarchy(); }
  bool InMain() const { return app.SceneName() == "Main"; }
  // Shows the registration screen and walks the story to page C.
  void ReachPageC() {
    // From A, two steps lead to C with `storyCount` at 2, where the terms panel is also open.
    login->CallSignUp();
    signUp->GoNext();
    signUp->GoNext();
  }

  LogCapture log;
  std::shared_ptr<MemorySettings> settings = std::make_shared<MemorySettings>();
  ScriptedPeer peer;
  App app;
  // `login` and `signUp` belong to the start scene and must not be used once "Main" has loaded;
  // `config` outlives the change.
  Config* config = nullptr;
  LoginManager* login = nullptr;
  SignUpComponent* signUp = nullptr;
  int loginServerFailures = 0, signUpServerFailures = 0;
  std::vector<std::string> logicFailures;
};

TEST_F(SessionStartTest, WithoutAStoredTokenTheRegistrationScreenShows) {
  login->CheckLogin();
  EXPECT_TRUE(Shown(login->SignUpPage));
  EXPECT_FALSE(Shown(login->initialLoader));
  // Gives a stray request the chance to arrive before the hit count is checked.
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(peer.Hits(kLogin), 0);
}

TEST_F(SessionStartTest, ReturningPlayerIsWelcomedBackAndReachesMainThreeSecondsLater) {
  settings->SetString("token", "stored-token");
  peer.Reply(kLogin, UserReply("Iron Rosters", "stored-token"));
  Ptr<Models::User> announced;
  login->OnLoginWithTokenSuccessful.AddListener([&](Ptr<Models::User> u) { announced = u; });
  login->CheckLogin();
  EXPECT_TRUE(Shown(login->initialLoader));
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(peer.Field(kLogin, "token"), "stored-token");
  EXPECT_EQ(peer.Field(kLogin, "platform"), "android");
  EXPECT_EQ(peer.Field(kLogin, "appVersion"), "9.8.7");
  EXPECT_EQ(login->loadingText->text, "Welcome back, Iron Rosters!");
  ASSERT_NE(config->GetUser(), nullptr);
  // The event passes on the very object that Config holds, not a second copy.
  EXPECT_EQ(announced, config->GetUser());
  // Settling took no game time, so 2.99 s and then 3.01 s fall on either side of the 3 s wait.
  app.Advance(2.99);
  EXPECT_FALSE(InMain());
  app.Advance(0.02);
  EXPECT_TRUE(InMain());
  EXPECT_EQ(Config::Instance(), config) << "the configuration survives the change of scene";
}

TEST_F(SessionStartTest, AnEmptyStoredTokenIsStillTried) {
  // The presence of the key decides whether a login is tried, not its content.
  settings->SetString("token", "");
  peer.Reply(kLogin, R"({"status":1,"message":"Unknown token."})");
  login->CheckLogin();
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(peer.Hits(kLogin), 1);
  // Field would return "<no field>" for a missing entry, so the empty string shows that the token
  // was sent and was empty.
  EXPECT_EQ(peer.Field(kLogin, "token"), "");
}

TEST_F(SessionStartTest, RefusedTokenLeadsToRegistrationAndStaysStored) {
  settings->SetString("token", "old-token");
  peer.Reply(kLogin, R"({"status":-1,"message":"Unknown token."})");
  login->CheckLogin();
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_TRUE(Shown(login->SignUpPage));
  EXPECT_FALSE(Shown(login->initialLoader));
  EXPECT_EQ(settings->GetString("token"), "old-token");
  // A refusal is an answer, so it does not count as a server failure.
  EXPECT_EQ(loginServerFailures, 0);
}

TEST_F(SessionStartTest, LoginWithoutAUsableReplyKeepsTheLoaderAndReportsAServerFailure) {
  settings->SetString("token", "t");
  // A success without a user and an HTTP error are handled alike: both leave the player on the
  // loader.
  for (auto [body, status] : {std::pair{std::string(R"({"status":0})"), 200}, std::pair{std::string("{}"), 503}}) {
    SCOPED_TRACE(status);
    peer.Reply(kLogin, body, status);
    // Called directly, skipping CheckLogin, so the attempt itself has to show the loader.
    login->AttemptLoginWithToken();
    ASSERT_TRUE(SettleReplies(app));
    // Longer than the 3 s wait, so a change of scene started by mistake would be noticed.
    app.Advance(4);
    EXPECT_TRUE(Shown(login->initialLoader));
    EXPECT_FALSE(InMain());
    EXPECT_EQ(config->GetUser(), nullptr);
  }
  EXPECT_EQ(loginServerFailures, 2);
  EXPECT_EQ(log.Count(LogLevel::Info, "OnServerFailure"), 1) << "only the failed exchange logs it";
}

TEST_F(SessionStartTest, StoryPagesFollowTheirTable) {
  // The expected visibility after one GoNext: the four story pages, then the terms panel.
  struct Step {
    bool a, b, c, d, terms;
  };
  login->CallSignUp();
  // Step 1 shows B, step 2 shows C with the terms, and step 3 shows D with the terms still open,
  // because nobody accepted them.
  for (Step s : {Step{false, true, false, false, false}, Step{false, false, true, false, true},
                 Step{false, false, false, true, true}}) {
    signUp->GoNext();
    EXPECT_EQ(Shown(signUp->storyA), s.a);
    EXPECT_EQ(Shown(signUp->storyB), s.b);
    EXPECT_EQ(Shown(signUp->storyC), s.c);
    EXPECT_EQ(Shown(signUp->storyD), s.d);
    EXPECT_EQ(Shown(signUp->termsAcceptPanel), s.terms);
  }
  EXPECT_EQ(signUp->storyCount, 3);
  signUp->storyCount = -2;
  signUp->GoNext();
  EXPECT_EQ(signUp->storyCount, -1) << "a negative count does nothing but still counts";
  // Page D was showing before the count was made negative and has not been touched.
  EXPECT_TRUE(Shown(signUp->storyD));
}

TEST_F(SessionStartTest, RegisteringBeforeTheTermsShowsTheNoticeEachTimeAndSendsNothing) {
  ReachPageC();
  // With a name filled in, only the unaccepted terms can stop the attempt.
  signUp->OrgNameText->SetText("Iron Rosters");
  for (int i = 0; i < 2; ++i) {
    // Hidden by hand before each try, so the notice seen afterwards comes from that try and not
    // the previous one.
    signUp->errorTerms->SetActive(false);
    signUp->AttemptGetNewToken();
    EXPECT_TRUE(Shown(signUp->errorTerms));
    EXPECT_FALSE(Shown(signUp->signInLoader));
  }
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(peer.Hits(kRegister), 0);
  signUp->AcceptTermsOfService();
  // Acceptance is stored in the settings as well as closing the panel.
  EXPECT_EQ(settings->GetInt("terms"), 1);
  EXPECT_FALSE(Shown(signUp->termsAcceptPanel));
}

TEST_F(SessionStartTest, AnEmptyNameIsRefusedHereAndASpaceGoesToTheServer) {
  ReachPageC();
  signUp->AcceptTermsOfService();
  // The input was never filled, so this attempt fails on the empty name without a request.
  signUp->AttemptGetNewToken();
  EXPECT_EQ(signUp->signInText->text, "Registration issue found...");
  EXPECT_TRUE(Shown(signUp->errorTextWrap));
  EXPECT_EQ(signUp->ErrorText->text, "Enter a name.");
  // 1.9 s and another 0.1 s make up the loader's 2 s; the error text is a separate view and is not
  // checked against that timer.
  app.Advance(1.9);
  EXPECT_TRUE(Shown(signUp->signInLoader));
  app.Advance(0.1);
  EXPECT_FALSE(Shown(signUp->signInLoader));
  EXPECT_EQ(peer.Hits(kRegister), 0);

  peer.Reply(kRegister, R"({"status":-1,"message":"Names are 3 to 24 characters."})");
  // Only a name of length zero is refused locally. A space is sent untrimmed, and the server
  // decides.
  signUp->OrgNameText->SetText(" ");
  signUp->AttemptGetNewToken();
  EXPECT_FALSE(Shown(signUp->errorTextWrap)) << "each attempt hides the last error";
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(peer.Field(kRegister, "name"), " ");
}

TEST_F(SessionStartTest, SuccessfulRegistrationMovesFromPageCToDAndThenToMain) {
  peer.Reply(kRegister, UserReply("Iron Rosters", "new-token"));
  ReachPageC();
  signUp->AcceptTermsOfService();
  signUp->OrgNameText->SetText("Iron Rosters");
  signUp->AttemptGetNewToken();
  EXPECT_EQ(signUp->signInText->text, "Registering new roster name...");
  EXPECT_TRUE(Shown(signUp->signInLoadingIcon));
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(peer.Field(kRegister, "name"), "Iron Rosters");
  EXPECT_EQ(peer.Field(kRegister, "platform"), "android");
  EXPECT_EQ(signUp->signInText->text, "Registration successful. Welcome!");
  EXPECT_TRUE(Shown(signUp->signInCheck));
  EXPECT_FALSE(Shown(signUp->signInLoadingIcon));
  EXPECT_TRUE(Shown(signUp->storyD));
  EXPECT_FALSE(Shown(signUp->storyC));
  // The reply itself moved the story from 2 to 3, without a call to GoNext.
  EXPECT_EQ(signUp->storyCount, 3);
  EXPECT_EQ(settings->GetString("token"), "new-token");
  ASSERT_NE(config->GetUser(), nullptr);

  // The success message has the usual 2 s timer, which must run out before the next step shows the
  // loader again.
  app.Advance(2.0);
  EXPECT_FALSE(Shown(signUp->signInLoader));
  // Leaving page D opens no further page; it shows the loader with a new text and starts the 3 s
  // wait for "Main".
  signUp->GoNext();
  EXPECT_FALSE(Shown(signUp->storyD));
  EXPECT_TRUE(Shown(signUp->signInLoader));
  EXPECT_EQ(signUp->signInText->text, "Welcome to Ringvale! Syncing App to your phone...");
  app.Advance(2.99);
  EXPECT_FALSE(InMain());
  app.Advance(0.02);
  EXPECT_TRUE(InMain());
}

TEST_F(SessionStartTest, RefusedRegistrationShowsTheServersMessageAndKeepsTheOldToken) {
  settings->SetString("token", "old-token");
  // The server's message should reach both the error text and the OnLogicFailure listener, while
  // the loader shows its own fixed text.
  peer.Reply(kRegister, R"({"status":-2,"message":"That name is taken."})");
  ReachPageC();
  signUp->AcceptTermsOfService();
  signUp->OrgNameText->SetText("Taken");
  signUp->AttemptGetNewToken();
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(signUp->signInText->text, "Registration issue found...");
  EXPECT_EQ(signUp->ErrorText->text, "That name is taken.");
  EXPECT_TRUE(Shown(signUp->errorTextWrap));
  EXPECT_EQ(logicFailures, std::vector<std::string>{"That name is taken."});
  EXPECT_TRUE(log.Contains(LogLevel::Info, "OnLogicFailure"));
  // A token is replaced only by a successful registration, so an earlier one survives the refusal.
  EXPECT_EQ(settings->GetString("token"), "old-token");
  EXPECT_TRUE(Shown(signUp->storyC)) << "the player can correct the name";
}

TEST_F(SessionStartTest, RegistrationWithoutAReplyReportsAServerFailure) {
  // The HTTP error makes this a server failure, with no message from the server to show.
  peer.Reply(kRegister, "{}", 502);
  ReachPageC();
  signUp->AcceptTermsOfService();
  signUp->OrgNameText->SetText("Iron Rosters");
  signUp->AttemptGetNewToken();
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(signUp->signInText->text, "Registration issue found...");
  EXPECT_EQ(signUpServerFailures, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "OnServerFailure"));
  // Checks for the key itself, since even an empty stored token would trigger a login attempt at
  // the next start.
  EXPECT_FALSE(settings->HasKey("token"));
  app.Advance(2.0);
  EXPECT_FALSE(Shown(signUp->signInLoader));
}

TEST_F(SessionStartTest, ASecondTapWhileRegisteringSendsNothingMore) {
  peer.Reply(kRegister, UserReply("Iron Rosters", "new-token"));
  ReachPageC();
  signUp->AcceptTermsOfService();
  signUp->OrgNameText->SetText("Iron Rosters");
  signUp->AttemptGetNewToken();
  // Comes before any frame has run, so the first request is still in flight and the second call
  // has to be ignored.
  signUp->AttemptGetNewToken();
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(peer.Hits(kRegister), 1);
  // One reply moves the story on by one page; a second registration would have counted further.
  EXPECT_EQ(signUp->storyCount, 3);
}

TEST_F(SessionStartTest, RegistrationReplyWithoutAUserKeepsTheRegisteringMessageAndStoresNothing) {
  settings->SetString("token", "old-token");
  // Reports success but has no user. It raises OnServerFailure like an HTTP error, yet leaves the
  // loader's message as it was.
  peer.Reply(kRegister, R"({"status":0})");
  ReachPageC();
  signUp->AcceptTermsOfService();
  signUp->OrgNameText->SetText("Iron Rosters");
  signUp->AttemptGetNewToken();
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(signUpServerFailures, 1);
  EXPECT_EQ(signUp->signInText->text, "Registering new roster name...");
  EXPECT_TRUE(Shown(signUp->signInLoadingIcon));
  EXPECT_FALSE(Shown(signUp->signInCheck));
  EXPECT_TRUE(Shown(signUp->storyC)) << "the story does not move on";
  // Still 2, the count for page C, where ReachPageC stopped.
  EXPECT_EQ(signUp->storyCount, 2);
  EXPECT_EQ(config->GetUser(), nullptr);
  EXPECT_EQ(settings->GetString("token"), "old-token");
  EXPECT_TRUE(logicFailures.empty());
}

// Each loader message set through the 2 s wait closes the loader on its own
// timer: a second message 1.5 s after the first is hidden when the first
// timer ends, not 2 s after it was set.
TEST_F(SessionStartTest, SignInLoaderClosesWhenTheFirstOfItsTimersEnds) {
  ReachPageC();
  signUp->AcceptTermsOfService();
  signUp->AttemptGetNewToken();  // empty name: first timer
  app.Advance(1.5);
  ASSERT_TRUE(Shown(signUp->signInLoader)) << "the first timer is still running";
  // The second attempt fails at the server, because only a failure or a success message restarts
  // the loader's 2 s wait.
  peer.Reply(kRegister, "{}", 503);
  signUp->OrgNameText->SetText("Iron Rosters");
  signUp->AttemptGetNewToken();
  ASSERT_TRUE(SettleReplies(app));
  EXPECT_EQ(signUp->signInText->text, "Registration issue found...");
  EXPECT_TRUE(Shown(signUp->signInLoader));
  // Reaches 1.99 s after the first message, and the next step 2.01 s. The second message's own
  // timer would not end until 3.5 s.
  app.Advance(0.49);
  EXPECT_TRUE(Shown(signUp->signInLoader));
  app.Advance(0.02);
  EXPECT_FALSE(Shown(signUp->signInLoader)) << "closed by the first message's timer";
}
