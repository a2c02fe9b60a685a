// The start scene's pop-up says what went wrong with a log-in or a
// registration: "could not be reached" only when nothing answered; an HTTP
// error or a reply that cannot be read says so. The way on is the same.
#include <functional>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "platform/loopback_server.h"
#include "scenes/start_retry_modal.h"

namespace {
// Both tests look the pop-up up by these paths, so its wording is compared exactly as the player
// sees it.
constexpr const char* kTitle = "ServerFailureModal/Panel/Title";
constexpr const char* kMessage = "ServerFailureModal/Panel/Body/Message";

using Handler = std::function<void(httplib::Response&)>;

// One row serves both tests: the log-in and the registration must give the same title and message
// for the same failure. Only the button's caption differs, and each test checks that itself.
struct Case {
  const char* what;
  Handler answer;  // null: nothing listens
  std::string title;
  std::string message;
};

std::vector<Case> Cases() {
  using M = StartRetryModal;
  return {
      {"nothing listens", nullptr, M::kUnreachableTitle, M::kMessage},
      {"an HTTP error", [](httplib::Response& res) {
         // The number must match the "503" built into the expected message below. The body is
         // readable JSON, so it is the HTTP status alone that calls for the server-error wording.
         res.status = 503;
         res.set_content("{\"status\":0}", "application/json");
       },
       M::kServerErrorTitle, std::string(M::kHttpErrorStart) + "503" + M::kHttpErrorEnd},
      {"a reply that is not JSON", [](httplib::Response& res) { res.set_content("<html>gateway</html>", "text/html"); },
       M::kServerErrorTitle, M::kUnreadableMessage},
      {"a reply without the account", [](httplib::Response& res) {
         // The same body as in the 503 case, but with the status left at 200. It parses as JSON,
         // so only the missing account makes it unreadable.
         res.set_content("{\"status\":0}", "application/json");
       },
       M::kServerErrorTitle, M::kUnreadableMessage},
  };
}

// A stand-in server that answers the session calls as the case says.
struct Peer {
  explicit Peer(const Handler& answer) {
    // An empty handler counts as false, so no server is made and Url() points at a port where
    // nobody answers.
    if (!answer) return;
    server = std::make_unique<LoopbackServer>();
    // Both session calls get the same answer, so one Peer serves either test. The handler is
    // copied into each route because it runs later, when a request arrives.
    for (const char* path : {"/api/session/loginWithToken", "/api/session/getNewToken"})
      server->server().Post(path, [answer](const httplib::Request&, httplib::Response& res) { answer(res); });
    server->Start();
  }
  std::string Url() const {
    return server ? server->Url("") : "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort());
  }
  std::unique_ptr<LoopbackServer> server;
};
}  // namespace

TEST_F(GameTest, AFailedLogInSaysWhatHappened) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    // The peer lives for one turn of the loop. It has to be up, and its address in apiUrl_, before
    // the client starts and makes its first call.
    Peer peer(c.answer);
    apiUrl_ = peer.Url();
    // A stored token makes the client log in at launch instead of showing the sign-up pages.
    settings->SetString("token", "a-stored-token");
    LaunchClient();
    ASSERT_TRUE(Visible("ServerFailureModal")) << ui_->DumpTree();
    EXPECT_EQ(TextAt(kTitle), c.title);
    EXPECT_EQ(TextAt(kMessage), c.message);
    EXPECT_EQ(TextAt("ServerFailureModal/Panel/Body/Retry"), "Try again");
    EXPECT_TRUE(Visible("initialLoader")) << "the way on is the same";
    QuitClient();
    // Kept-alive connections would otherwise outlast this peer and could be picked up again by the
    // next case.
    WebClient::Instance().CloseIdleConnections();
  }
}

TEST_F(GameTest, AFailedRegistrationSaysWhatHappened) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    Peer peer(c.answer);
    apiUrl_ = peer.Url();
    // With no token the client opens the sign-up pages. No session call is made until
    // AttemptGetNewToken below, so the pop-up belongs to the registration.
    settings->DeleteKey("token");
    LaunchClient();
    Tap("SignUpPage/storyA/GoNext");
    Tap("SignUpPage/storyB/GoNext");
    Tap("SignUpPage/termsAcceptPanel/AcceptTermsOfService");
    Type("SignUpPage/storyC/OrgNameText", "Late Bell");
    Tap("SignUpPage/storyC/AttemptGetNewToken");
    ASSERT_TRUE(Visible("ServerFailureModal")) << ui_->DumpTree();
    EXPECT_EQ(TextAt(kTitle), c.title);
    EXPECT_EQ(TextAt(kMessage), c.message);
    EXPECT_EQ(TextAt("ServerFailureModal/Panel/Body/Retry"), "OK");
    Tap("ServerFailureModal/Panel/Body/Retry");
    EXPECT_TRUE(Visible("SignUpPage/storyC")) << "back on the registration screen";
    QuitClient();
    WebClient::Instance().CloseIdleConnections();
  }
}
