// How a reply is judged: the envelope decides between the three callbacks,
// exactly one of which runs, in a later frame than Execute; a body that
// cannot be judged ends as a server failure; scalar fields that cannot be
// converted are skipped with an error while the rest of the reply is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/news.h"
#include "api/session.h"
#include "api/wrestler.h"
#include "call_fixture.h"
#include "models/user.h"

namespace {

using Trainers = API::Wrestler::GetTrainers::Request;
using CheckNews = API::News::CheckNews::Request;

// The callback a reply is expected to end in. The switch in the envelope test uses it to choose
// which counter and which member of the outcome to look at.
enum class Ends { Parsed, LogicFailure, ServerFailure };

// The status has a default, so only the rows that end in a logic failure need to give it.
struct EnvelopeCase {
  const char* what;
  std::string body;
  Ends ends;
  int32_t status = 0;  // the envelope's status on a logic failure
};

// Adds nothing to CallTest; it gives these tests a suite name of their own.
class ReplyHandling : public CallTest {};

}  // namespace

// A missing status counts as 0, but one that is present must be a whole number that fits 32 bits.
// Any other number than 0 is a logic failure, whatever data comes with it.
TEST_F(ReplyHandling, TheEnvelopeChoosesTheCallback) {
  // 4294967296 is 2 to the power of 32. Cut down to 32 bits it would become 0 and pass for
  // success, so the row makes sure the range is checked before narrowing. Likewise 0.0 is accepted
  // as a whole number while 1.5 is refused rather than rounded.
  const std::vector<EnvelopeCase> cases = {
      {"status 0", R"({"status":0,"message":"ok"})", Ends::Parsed},
      {"no status at all", R"({"message":"hello","my_wrestlers":[]})", Ends::Parsed},
      {"empty object", "{}", Ends::Parsed},
      {"status written as 0.0", R"({"status":0.0})", Ends::Parsed},
      {"status 1 with data", R"({"status":1,"message":"no","my_wrestlers":[{"id":1}]})", Ends::LogicFailure, 1},
      {"status -1", R"({"status":-1,"message":"who are you"})", Ends::LogicFailure, -1},
      {"status -7", R"({"status":-7,"message":"not enough coins"})", Ends::LogicFailure, -7},
      {"status in other letter case", R"({"Status":3})", Ends::LogicFailure, 3},
      {"successStatus plays no part", R"({"status":2,"successStatus":"true"})", Ends::LogicFailure, 2},
      {"not JSON", "<html>Bad gateway</html>", Ends::ServerFailure},
      {"empty body", "", Ends::ServerFailure},
      {"an array", R"([{"status":0}])", Ends::ServerFailure},
      {"a string", R"("status")", Ends::ServerFailure},
      {"status as text", R"({"status":"0"})", Ends::ServerFailure},
      {"status as a fraction", R"({"status":1.5})", Ends::ServerFailure},
      {"status beyond 32 bits", R"({"status":4294967296})", Ends::ServerFailure},
      {"status null", R"({"status":null})", Ends::ServerFailure},
      {"status true", R"({"status":true})", Ends::ServerFailure},
      {"message an object", R"({"status":0,"message":{"text":"hi"}})", Ends::ServerFailure},
      {"successStatus an array", R"({"status":0,"successStatus":[1]})", Ends::ServerFailure},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto outcome = Call<Trainers>(c.body);
    switch (c.ends) {
      case Ends::Parsed:
        // ASSERT and not EXPECT, because the next line dereferences the response, which is of use
        // only after a parsed reply.
        ASSERT_EQ(outcome.parsed, 1);
        EXPECT_EQ(outcome.response->status, 0);
        break;
      case Ends::LogicFailure:
        ASSERT_EQ(outcome.logicFailures, 1);
        // The number must arrive unchanged, including its sign: the row with -7 expects -7, not
        // just some non-zero status.
        EXPECT_EQ(outcome.envelope->status, c.status);
        // The envelope alone, not the call's Response.
        EXPECT_EQ(dynamic_cast<API::Wrestler::GetTrainers::Response*>(outcome.envelope.get()), nullptr);
        break;
      case Ends::ServerFailure:
        ASSERT_EQ(outcome.serverFailures, 1);
        // The transfer itself worked, so the code is that of the HTTP reply. This separates an
        // unreadable body from an HTTP error, which brings its own status, and from a missing
        // server, which gives 0.
        EXPECT_EQ(outcome.code, 200) << "the HTTP status of the unusable reply";
        break;
    }
  }
}

// Envelope members are found wherever they stand in the object; here successStatus comes before
// status.
TEST_F(ReplyHandling, TheEnvelopeIsReadIntoTheResponseAndTheLogicFailure) {
  auto parsed = Call<Trainers>(R"({"successStatus":"yes","status":0,"message":"Found trainers"})");
  ASSERT_EQ(parsed.parsed, 1);
  EXPECT_EQ(parsed.response->successStatus, "yes");
  EXPECT_EQ(parsed.response->message, "Found trainers");

  // Shows two tolerances at once: a key in capitals is still found, and the number 5 is turned
  // into the text "5". An object or array in the same place makes the whole reply unusable, as the
  // table above states.
  auto refused = Call<Trainers>(R"({"MESSAGE":"Not enough coins","status":-7,"successStatus":5})");
  ASSERT_EQ(refused.logicFailures, 1);
  EXPECT_EQ(refused.envelope->message, "Not enough coins");
  EXPECT_EQ(refused.envelope->successStatus, "5");
}

// Separates the two ways a transfer can fail: a server that answers with an error status, and no
// server at all.
TEST_F(ReplyHandling, HttpErrorsAndMissingServersAreServerFailures) {
  struct Case {
    const char* what;
    int httpStatus;
    int32_t code;
  };
  for (const Case& c : {Case{"server error with a JSON body", 500, 500}, Case{"not found", 404, 404},
                        Case{"bad request", 400, 400}}) {
    SCOPED_TRACE(c.what);
    // The body would be a success with HTTP 200, so a server failure here proves that the HTTP
    // status is judged ahead of the envelope.
    peer.Answer(std::string(Trainers::kPath), CannedReply{c.httpStatus, R"({"status":0})", {}});
    Outcome<API::Wrestler::GetTrainers::Response> outcome;
    Start<Trainers>(*screen, outcome);
    ASSERT_TRUE(RunUntil([&] { return outcome.Callbacks() > 0; }));
    Settle();
    // Counted again after Settle, so that a second callback for the same call would show up and
    // not just the first.
    EXPECT_EQ(outcome.Callbacks(), 1);
    EXPECT_EQ(outcome.serverFailures, 1);
    EXPECT_EQ(outcome.code, c.code);
  }

  // Redirects the shared configuration to a port without a listener. It comes last because the URL
  // is not put back, and calls made after it would no longer reach the peer.
  config->apiUrl = "http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort());
  Outcome<API::Wrestler::GetTrainers::Response> nobody;
  Start<Trainers>(*screen, nobody);
  ASSERT_TRUE(RunUntil([&] { return nobody.Callbacks() > 0; }));
  EXPECT_EQ(nobody.serverFailures, 1);
  // No HTTP reply was received, so there is no status to report and the code is 0.
  EXPECT_EQ(nobody.code, 0);
}

// A bad scalar costs only its own field: it keeps its default, one error is logged, and the call
// still ends as parsed.
TEST_F(ReplyHandling, AScalarThatCannotBeConvertedIsSkippedAndTheReplyGoesOn) {
  auto news = Call<CheckNews>(R"({"status":0,"new_news_length":"many","message":"still read"})");
  ASSERT_EQ(news.parsed, 1);
  EXPECT_EQ(news.response->newsLength, 0);
  EXPECT_EQ(news.response->message, "still read");
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);

  // The log accumulates, so it is emptied to let the second half expect exactly one error of its
  // own.
  log.Clear();
  // The bad value stands first, ahead of two good scalars and a model. If reading stopped at
  // "nine", the checks on beginning, currentSeason and user would fail.
  auto session = Call<API::Session::LoginWithToken::Request>(
      R"({"status":0,"currentWeek":"nine","beginning":"2024-02-01 10:00:00","currentSeason":3,
          "user":{"id":8,"name":"Ring Kings"}})",
      "token", "android", "1.0");
  ASSERT_EQ(session.parsed, 1);
  const auto& reply = *session.response;
  EXPECT_EQ(reply.currentWeek, 0);
  EXPECT_EQ(reply.currentSeason, 3);
  EXPECT_EQ(reply.beginning, "2024-02-01 10:00:00");
  ASSERT_TRUE(reply.user);
  EXPECT_EQ(reply.user->name, "Ring Kings");
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
}

// The declared key decides, in any letter case, while the C++ field name does not: "newsLength"
// with 6 leaves the field at 0. A whole number written as 7.0 is converted to 7.
TEST_F(ReplyHandling, ScalarFieldsMatchTheirKeyExactlyThenInAnyLetterCase) {
  struct Case {
    const char* body;
    int32_t newsLength;
  };
  for (const Case& c : {Case{R"({"new_news_length":4})", 4}, Case{R"({"NEW_NEWS_LENGTH":5})", 5},
                        Case{R"({"newsLength":6})", 0}, Case{R"({"status":0})", 0},
                        Case{R"({"new_news_length":7.0})", 7}}) {
    SCOPED_TRACE(c.body);
    auto outcome = Call<CheckNews>(c.body);
    ASSERT_EQ(outcome.parsed, 1);
    EXPECT_EQ(outcome.response->newsLength, c.newsLength);
  }
}

// Starts the same call on three views and takes two of them away while their requests are under
// way.
TEST_F(ReplyHandling, NoCallbackOnceTheViewIsDestroyedOrHidden) {
  peer.Answer(std::string(CheckNews::kPath), R"({"status":0,"new_news_length":1})");
  View& closing = app.SceneRoot().CreateChild("ClosingScreen");
  View& hiding = app.SceneRoot().CreateChild("HidingScreen");
  app.Advance(0.1);
  Outcome<API::News::CheckNews::Response> closed, hidden, control;
  Start<CheckNews>(closing, closed);
  Start<CheckNews>(hiding, hidden);
  Start<CheckNews>(*screen, control);
  // Both changes come after Start and before any further frame runs, so the calls have been issued
  // but cannot have been answered yet.
  closing.Destroy();
  hiding.SetActive(false);
  // The same call on a screen that stays tells when the others' replies
  // would have been handed out.
  ASSERT_TRUE(RunUntil([&] { return control.Callbacks() > 0; }));
  // Allows for the other two replies arriving somewhat later than the control's before their
  // counts are read.
  Settle();
  EXPECT_EQ(control.parsed, 1);
  EXPECT_EQ(closed.Callbacks(), 0);
  EXPECT_EQ(hidden.Callbacks(), 0);
}

// Guards against two calls on one view sharing state: each outcome must receive its own reply and
// its own response type.
TEST_F(ReplyHandling, TwoDifferentCallsInFlightOnOneViewEachAnswerOnce) {
  peer.Answer(std::string(CheckNews::kPath), R"({"status":0,"new_news_length":3})");
  peer.Answer(std::string(Trainers::kPath), R"({"status":0,"my_wrestlers":[{"id":1}]})");
  Outcome<API::News::CheckNews::Response> news;
  Outcome<API::Wrestler::GetTrainers::Response> trainers;
  Start<CheckNews>(*screen, news);
  Start<Trainers>(*screen, trainers);
  // Each call's Request is a component of its own type on the view.
  EXPECT_NE(static_cast<void*>(screen->GetComponent<CheckNews>()),
            static_cast<void*>(screen->GetComponent<Trainers>()));
  // Waits for both, because the order in which the replies come back is not fixed.
  ASSERT_TRUE(RunUntil([&] { return news.Callbacks() > 0 && trainers.Callbacks() > 0; }));
  Settle();
  ASSERT_EQ(news.parsed, 1);
  ASSERT_EQ(trainers.parsed, 1);
  EXPECT_EQ(news.response->newsLength, 3);
  EXPECT_EQ(trainers.response->myWrestlers->size(), 1u);
}

// Uses a base URL that has a path of its own, to show that this path is kept and not replaced by
// the call's.
TEST_F(ReplyHandling, TheUrlIsTheBaseUrlWithThePathAppended) {
  config->apiUrl = peer.BaseUrl() + "/game";
  // Registered under the full path. A request that lost "/game" would get the peer's default
  // reply, and newsLength would then be 0 instead of 2.
  peer.Answer("/game/api/news/checkNews", R"({"status":0,"new_news_length":2})");
  Outcome<API::News::CheckNews::Response> outcome;
  Start<CheckNews>(*screen, outcome);
  ASSERT_TRUE(RunUntil([&] { return outcome.Callbacks() > 0; }));
  ASSERT_EQ(outcome.parsed, 1);
  EXPECT_EQ(outcome.response->newsLength, 2);
  EXPECT_EQ(peer.Last()->path, "/game/api/news/checkNews");
}

// The cookies live in the shared WebClient instance and not in the view, so a call from another
// screen must send them as well.
TEST_F(ReplyHandling, ACookieSetAtLogInGoesBackWithLaterCallsFromOtherScreens) {
  // Starts from an empty store, so a cookie seen later can only come from this test's log-in
  // reply.
  WebClient::Instance().ClearCookies();
  peer.Answer(std::string(API::Session::LoginWithToken::Request::kPath),
              CannedReply{200, R"({"status":0,"user":{"id":1}})", "session=abc123; Path=/"});
  Outcome<API::Session::UserResponse> withCookie;
  Start<API::Session::LoginWithToken::Request>(*screen, withCookie, "tok", "android", "1");
  ASSERT_TRUE(RunUntil([&] { return withCookie.Callbacks() > 0; }));

  View& other = app.SceneRoot().CreateChild("OtherScreen");
  app.Advance(0.1);
  Outcome<API::News::CheckNews::Response> later;
  Start<CheckNews>(other, later);
  ASSERT_TRUE(RunUntil([&] { return later.Callbacks() > 0; }));
  // Only the name and value go back; the Path attribute from Set-Cookie is for the client and is
  // not part of the Cookie header.
  EXPECT_EQ(peer.Last()->cookie, "session=abc123");
  // The instance outlives this test, so the cookie is removed before it can travel with the calls
  // of other tests.
  WebClient::Instance().ClearCookies();
}

// Without the configuration there is no base URL, so the call must fail by itself instead of
// waiting for a reply.
TEST_F(ReplyHandling, WithoutAConfigurationTheCallEndsAsAServerFailure) {
  config->GetView().Destroy();
  app.Advance(0.1);
  Outcome<API::News::CheckNews::Response> outcome;
  Start<CheckNews>(*screen, outcome);
  // The failure is known without any network traffic, yet it must not be delivered from inside
  // Start. Callers can rely on their callback running in a later frame even in this case.
  EXPECT_EQ(outcome.Callbacks(), 0);
  ASSERT_TRUE(RunUntil([&] { return outcome.Callbacks() > 0; }));
  Settle();
  EXPECT_EQ(outcome.Callbacks(), 1);
  EXPECT_EQ(outcome.serverFailures, 1);
  // Confirms that the failure arose on the client side and that no request went out to the peer.
  EXPECT_TRUE(peer.Calls().empty());
}
