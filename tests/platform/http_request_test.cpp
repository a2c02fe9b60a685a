/*
 * Drives real HTTP exchanges against a server on loopback and checks that each started one ends in
 * a single callback, or in none when its view is hidden or destroyed. The fixture owns an App with
 * a manual clock. A test builds a Sequence with Get or Post, hands it to StartSequence, then runs
 * frames until an Outcome or a local counter shows a callback. Cookies and options belong to the
 * shared WebClient instance, so the fixture resets them around the tests. Server handlers run
 * beside the test, not on its frames, so the counters they share with it are atomic.
 */
#include "platform/http_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/app.h"
#include "platform/log.h"
#include "platform/cutting_proxy.h"
#include "platform/loopback_server.h"

namespace {
using namespace std::chrono_literals;

// What one exchange handed to its callbacks.
struct Outcome {
  int successes = 0;
  int failures = 0;
  std::string body;
  // Stays -1 until a failure callback runs. Zero would not do as the starting value, because it is
  // the code of a failure that had no reply.
  int32_t code = -1;
  // The callback holds a pointer to this Outcome, so the object must stay in place until its
  // exchange has ended or been aborted.
  HttpRequest::SuccessCallback OnSuccess() {
    return [this](const std::string& b) {
      ++successes;
      body = b;
    };
  }
  HttpRequest::ServerFailureCallback OnFailure() {
    return [this](int32_t c) {
      ++failures;
      code = c;
    };
  }
  // Tests wait on this sum instead of on successes alone, so that an unexpected failure ends the
  // wait at once and shows up in the checks after it.
  int Calls() const { return successes + failures; }
};

class HttpRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    // The client outlives each test. A cookie left by an earlier one would otherwise go out with
    // the requests of the next.
    WebClient::Instance().ClearCookies();
    WebClient::Instance().SetOptions(WebOptions{});
    screen_ = &app_.SceneRoot().CreateChild("Screen");
    runner_ = &screen_->AddComponent<HttpRequest>();
    app_.Advance(0.1);
  }
  void TearDown() override {
    // Undoes the short timeout that the silent-server test sets, so that it does not reach later
    // users of the same client.
    WebClient::Instance().SetOptions(WebOptions{});
    Log::SetEchoToStderr(true);
  }
  // Runs frames of the manual clock until `done` holds. The exchange itself
  // takes real time on loopback, so each frame also yields a moment; the
  // wall-clock bound only keeps a broken test from hanging.
  bool RunUntil(const std::function<bool()>& done, std::chrono::seconds bound = 10s) {
    auto end = std::chrono::steady_clock::now() + bound;
    // The condition is tested before a frame is run: if it holds already, no frame passes. It is
    // next looked at after a whole frame, so whatever else that frame did has happened by then.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // The manual clock moves one step per pass whatever the real time was, so time in the App
      // and wall time differ here.
      app_.RunFrame(app_.Now() + app_.FrameStep());
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // Runs frames for a while of real time, for checks that nothing happens.
  void RunFor(std::chrono::milliseconds wall) {
    auto end = std::chrono::steady_clock::now() + wall;
    // There is no early exit: the full time is spent, so callers choose it longer than the delay
    // of the handler they are watching.
    while (std::chrono::steady_clock::now() < end) {
      app_.RunFrame(app_.Now() + app_.FrameStep());
      std::this_thread::sleep_for(1ms);
    }
  }

  App app_;
  LogCapture log_;
  // Both pointers lead into the view tree of app_ and own nothing. Once a test has destroyed the
  // screen, it must not use either of them again.
  View* screen_ = nullptr;
  HttpRequest* runner_ = nullptr;
};
}  // namespace

TEST_F(HttpRequestTest, EachReplyEndsInExactlyOneCallback) {
  LoopbackServer peer;
  peer.server().Post("/ok", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"status\":0}", "application/json");
  });
  peer.server().Post("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
  peer.server().Post("/broken", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("<html>not json", "text/html");
  });
  peer.server().Post("/fail", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("{\"status\":-1,\"message\":\"server exploded\"}", "application/json");
  });
  peer.Start();

  struct Case {
    std::string url;
    int successes;
    std::string body;
    // The code expected in Outcome: -1 means the failure callback never ran, 500 is the status the
    // server sent, and 0 stands for a connection that gave no HTTP status at all.
    int32_t code;
  };
  const std::vector<Case> cases = {
      {peer.Url("/ok"), 1, "{\"status\":0}", -1},
      {peer.Url("/empty"), 1, "", -1},
      {peer.Url("/broken"), 1, "<html>not json", -1},  // judged by the caller, not here
      {peer.Url("/fail"), 0, "", 500},                  // the body is not passed on
      {"http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/api", 0, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    log_.Clear();
    Outcome outcome;
    runner_->StartSequence(runner_->Post(c.url, WebForm().Add("a", "b"), outcome.OnSuccess(), outcome.OnFailure()));
    // No frame has run since StartSequence, so the count of 1 shows that starting a sequence sends
    // its request at once.
    EXPECT_EQ(runner_->InFlight(), 1u);
    ASSERT_TRUE(RunUntil([&] { return outcome.Calls() > 0; }));
    RunFor(20ms);  // and nothing more arrives
    EXPECT_EQ(outcome.successes, c.successes);
    // Successes are 1 or 0 in the table, so this expects the opposite callback to have run 0 or 1
    // times. For "/fail" that is 1 - 0 = 1.
    EXPECT_EQ(outcome.failures, 1 - c.successes);
    EXPECT_EQ(outcome.body, c.body);
    EXPECT_EQ(outcome.code, c.code);
    // A failure writes the web layer's description at information level.
    EXPECT_EQ(log_.Messages(LogLevel::Info).size(), c.successes ? 0u : 1u);
    if (c.code == 500) {
      EXPECT_TRUE(log_.Contains(LogLevel::Info, "HTTP status 500"));
    }
    EXPECT_EQ(runner_->InFlight(), 0u);
    EXPECT_EQ(runner_->request, nullptr) << "idle again after the callback";
  }
}

TEST_F(HttpRequestTest, AReplyCallbackGetsTheStatusWithTheBody) {
  LoopbackServer peer;
  for (int status : {200, 201, 203, 299}) {
    // The status is captured by value because the handler runs long after this loop variable has
    // gone.
    peer.server().Post("/" + std::to_string(status), [status](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content("answered " + std::to_string(status), "text/plain");
    });
  }
  peer.Start();
  for (int status : {200, 201, 203, 299}) {
    SCOPED_TRACE(status);
    int replies = 0, failures = 0;
    std::string body;
    int32_t code = -1;
    // A success callback with two parameters receives the status after the body, while the
    // one-parameter form used by Outcome receives the body alone. The values lie within 200 to
    // 299, and each must count as a success and arrive unchanged.
    runner_->StartSequence(runner_->Post(
        peer.Url("/" + std::to_string(status)), WebForm(),
        [&](const std::string& b, int32_t c) {
          ++replies;
          body = b;
          code = c;
        },
        [&](int32_t) { ++failures; }));
    ASSERT_TRUE(RunUntil([&] { return replies + failures > 0; }));
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(body, "answered " + std::to_string(status));
    EXPECT_EQ(code, status);
    EXPECT_EQ(runner_->request, nullptr) << "released after the callback, as ever";
  }
}

TEST_F(HttpRequestTest, NothingRunsBeforeTheSequenceIsStarted) {
  LoopbackServer peer;
  std::atomic<int> hits{0};
  peer.server().Get("/count", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    res.set_content("counted", "text/plain");
  });
  peer.Start();
  Outcome outcome;
  // Get only builds the sequence. It can be kept for any number of frames and is moved into
  // StartSequence when the request should go out.
  Sequence pending = runner_->Get(peer.Url("/count"), outcome.OnSuccess(), outcome.OnFailure());
  RunFor(30ms);
  // A request sent by Get itself would have reached the loopback server during these 30 ms of
  // frames.
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(runner_->InFlight(), 0u);
  runner_->StartSequence(std::move(pending));
  ASSERT_TRUE(RunUntil([&] { return outcome.Calls() > 0; }));
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(outcome.body, "counted");
}

TEST_F(HttpRequestTest, JsonPostAndGetSendTheirBodiesAndHeaders) {
  LoopbackServer peer;
  std::string seen;
  auto echo = [&](const httplib::Request& req, httplib::Response& res) {
    // Written before the reply leaves the server and read only after the reply's callback, so the
    // test sees the finished text.
    seen = req.method + " " + req.get_header_value("Content-Type") + " " + req.body;
    res.set_content("ok", "text/plain");
  };
  peer.server().Post("/echo", echo);
  peer.server().Get("/echo", echo);
  peer.Start();

  Outcome post;
  runner_->StartSequence(runner_->Post(peer.Url("/echo"), std::string("{\"a\":1}"), post.OnSuccess(), post.OnFailure()));
  ASSERT_TRUE(RunUntil([&] { return post.Calls() > 0; }));
  EXPECT_EQ(seen, "POST application/json {\"a\":1}");
  Outcome get;
  runner_->StartSequence(runner_->Get(peer.Url("/echo"), get.OnSuccess(), get.OnFailure()));
  ASSERT_TRUE(RunUntil([&] { return get.Calls() > 0; }));
  // The text ends in a space because the separator is followed by an empty body. A GET carries the
  // JSON content type too, although it sends nothing.
  EXPECT_EQ(seen, "GET application/json ");
}

TEST_F(HttpRequestTest, AFormArrivesIntact) {
  LoopbackServer peer;
  httplib::Params received;
  peer.server().Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
    received = req.params;
    res.set_content("{\"status\":0}", "application/json");
  });
  peer.Start();
  WebForm form;
  // The value is picked to break if it is not encoded: in a form, "&" ends a field, "=" splits
  // name from value and "+" reads as a space. The "ü" and the four-byte character at the end check
  // that UTF-8 passes through byte for byte.
  form.Add("roster_name", "The Müller & Sons = 1+1 \xF0\x9F\xA4\xBC").Add("platform", "android");
  Outcome outcome;
  runner_->StartSequence(runner_->Post(peer.Url("/form"), form, outcome.OnSuccess(), outcome.OnFailure()));
  ASSERT_TRUE(RunUntil([&] { return outcome.Calls() > 0; }));
  ASSERT_EQ(outcome.successes, 1);
  EXPECT_EQ(received.find("roster_name")->second, "The Müller & Sons = 1+1 \xF0\x9F\xA4\xBC");
  EXPECT_EQ(received.find("platform")->second, "android");
}

TEST_F(HttpRequestTest, HidingOrClosingTheViewMidFlightCallsNothing) {
  LoopbackServer peer;
  std::atomic<int> arrived{0};
  peer.server().Post("/slow", [&](const httplib::Request&, httplib::Response& res) {
    ++arrived;
    std::this_thread::sleep_for(50ms);
    res.set_content("{\"status\":0}", "application/json");
  });
  peer.Start();

  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "hidden");
    View& view = app_.SceneRoot().CreateChild("Screen");
    auto& runner = view.AddComponent<HttpRequest>();
    app_.Advance(0.05);
    Outcome outcome;
    runner.StartSequence(runner.Post(peer.Url("/slow"), WebForm(), outcome.OnSuccess(), outcome.OnFailure()));
    // This extra reference keeps the request readable after the runner has let go of it or has
    // been destroyed with its view.
    std::shared_ptr<WebRequest> held = runner.request;
    ASSERT_TRUE(held);
    ASSERT_TRUE(RunUntil([&] { return arrived > 0; }));
    arrived = 0;
    if (destroy) view.Destroy();
    else view.SetActive(false);
    // No frame runs between the hiding or destroying and this check, so the abort has to happen
    // inside that call and not on a later frame.
    EXPECT_TRUE(held->Done());
    EXPECT_EQ(held->Error(), "Request aborted");
    // In the destroyed case the runner went with its view, so its members may be read only when
    // the view was merely hidden.
    if (!destroy) {
      EXPECT_EQ(runner.request, nullptr);
      EXPECT_EQ(runner.InFlight(), 0u);
    }
    RunFor(150ms);  // well past the moment the server answered
    EXPECT_EQ(outcome.Calls(), 0);
    if (!destroy) {
      // Shown again, the runner starts clean and works.
      view.SetActive(true);
      // A second Outcome keeps the counts apart: a late callback of the aborted exchange would
      // show in the first one and not be mistaken for this reply.
      Outcome again;
      runner.StartSequence(runner.Post(peer.Url("/slow"), WebForm(), again.OnSuccess(), again.OnFailure()));
      ASSERT_TRUE(RunUntil([&] { return again.Calls() > 0; }));
      EXPECT_EQ(again.successes, 1);
      EXPECT_EQ(outcome.Calls(), 0);
      view.Destroy();
    }
  }
}

TEST_F(HttpRequestTest, TwoCallsInFlightOnOneRunnerEachGetOneCallback) {
  LoopbackServer peer;
  peer.server().Post("/balance", [](const httplib::Request& req, httplib::Response& res) {
    // The second answers first: the release after one reply must not touch
    // the other exchange.
    if (req.get_param_value("n") == "1") std::this_thread::sleep_for(60ms);
    // The reply repeats the number it was asked with, so the bodies show that each callback
    // received the answer to its own request and not the other's.
    res.set_content("{\"status\":0,\"n\":" + req.get_param_value("n") + "}", "application/json");
  });
  peer.Start();
  Outcome first, second;
  runner_->StartSequence(runner_->Post(peer.Url("/balance"), WebForm().Add("n", "1"), first.OnSuccess(), first.OnFailure()));
  runner_->StartSequence(runner_->Post(peer.Url("/balance"), WebForm().Add("n", "2"), second.OnSuccess(), second.OnFailure()));
  EXPECT_EQ(runner_->InFlight(), 2u);
  ASSERT_TRUE(RunUntil([&] { return first.Calls() > 0 && second.Calls() > 0; }));
  RunFor(20ms);
  EXPECT_EQ(first.successes, 1);
  EXPECT_EQ(second.successes, 1);
  EXPECT_EQ(first.body, "{\"status\":0,\"n\":1}");
  EXPECT_EQ(second.body, "{\"status\":0,\"n\":2}");
  EXPECT_EQ(runner_->InFlight(), 0u);
  EXPECT_EQ(runner_->request, nullptr);

  // Hiding aborts both at once.
  Outcome third, fourth;
  runner_->StartSequence(runner_->Post(peer.Url("/balance"), WebForm().Add("n", "1"), third.OnSuccess(), third.OnFailure()));
  // Both requests send "1", so the server holds each reply for 60 ms and neither can finish before
  // the screen is hidden.
  runner_->StartSequence(runner_->Post(peer.Url("/balance"), WebForm().Add("n", "1"), fourth.OnSuccess(), fourth.OnFailure()));
  screen_->SetActive(false);
  EXPECT_EQ(runner_->InFlight(), 0u);
  // Well over the 60 ms delay, so both replies would have had time to arrive had the requests not
  // been aborted.
  RunFor(150ms);
  EXPECT_EQ(third.Calls() + fourth.Calls(), 0);
}

TEST_F(HttpRequestTest, ACallbackThatClosesItsOwnScreenEndsEverythingCleanly) {
  LoopbackServer peer;
  peer.server().Post("/fast", [](const httplib::Request&, httplib::Response& res) { res.set_content("fast", "text/plain"); });
  peer.server().Post("/slow", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(60ms);
    res.set_content("slow", "text/plain");
  });
  peer.Start();
  int closes = 0;
  Outcome slow;
  runner_->StartSequence(runner_->Post(
      peer.Url("/fast"), WebForm(),
      [&](const std::string&) {
        ++closes;
        screen_->Destroy();  // a screen closing itself from its own callback
      },
      nullptr));
  // Started on the same runner before any frame has run, so it is under way when the fast reply
  // destroys the screen.
  runner_->StartSequence(runner_->Post(peer.Url("/slow"), WebForm(), slow.OnSuccess(), slow.OnFailure()));
  ASSERT_TRUE(RunUntil([&] { return closes > 0; }));
  // From here on screen_ and runner_ lead to a destroyed screen, so the remaining checks use only
  // the test's own counters.
  RunFor(150ms);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(slow.Calls(), 0) << "closing the screen aborted the other exchange";
}

TEST_F(HttpRequestTest, AnExchangeStartedFromACallbackSurvivesTheCleanUpAfterIt) {
  // A screen that asks again from its own reply handler (a refresh after a
  // purchase) on the same runner: the clean-up that ends the first exchange
  // must not stop or abort the one its callback just started.
  LoopbackServer peer;
  peer.server().Post("/step", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content("step " + req.get_param_value("n"), "text/plain");
  });
  peer.Start();
  Outcome first, second;
  runner_->StartSequence(runner_->Post(
      peer.Url("/step"), WebForm().Add("n", "1"),
      [&](const std::string& body) {
        // Records the reply through the usual callback first, so that the counts stay comparable,
        // and then starts the next exchange while this one is still being finished.
        first.OnSuccess()(body);
        runner_->StartSequence(
            runner_->Post(peer.Url("/step"), WebForm().Add("n", "2"), second.OnSuccess(), second.OnFailure()));
      },
      first.OnFailure()));
  ASSERT_TRUE(RunUntil([&] { return first.Calls() > 0; }));
  // RunUntil returns after a complete frame, so the first exchange has been released by now. A
  // clean-up that cleared everything on the runner would leave 0 here.
  EXPECT_EQ(runner_->InFlight(), 1u) << "the second exchange is still held";
  EXPECT_NE(runner_->request, nullptr);
  ASSERT_TRUE(RunUntil([&] { return second.Calls() > 0; }));
  RunFor(20ms);
  EXPECT_EQ(first.successes, 1);
  EXPECT_EQ(second.successes, 1);
  EXPECT_EQ(second.body, "step 2");
  EXPECT_EQ(runner_->InFlight(), 0u);
  EXPECT_EQ(runner_->request, nullptr);
}

TEST_F(HttpRequestTest, ACookieFromOneRunnersReplyGoesBackWithAnothersCall) {
  LoopbackServer peer;
  peer.server().Post("/api/session/loginWithToken", [](const httplib::Request&, httplib::Response& res) {
    // With "Path=/" the cookie applies to the whole host. Without it, the default path would be
    // "/api/session", and the call to "/api/user/getUser" would not carry it.
    res.set_header("Set-Cookie", "player=42; Path=/");
    res.set_content("{\"status\":0}", "application/json");
  });
  peer.server().Post("/api/user/getUser", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.get_header_value("Cookie"), "text/plain");
  });
  peer.Start();
  Outcome login;
  runner_->StartSequence(runner_->Post(peer.Url("/api/session/loginWithToken"), WebForm().Add("token", "t"),
                                       login.OnSuccess(), login.OnFailure()));
  ASSERT_TRUE(RunUntil([&] { return login.Calls() > 0; }));
  screen_->Destroy();  // the log-in screen is gone; the cookie stays

  View& other = app_.SceneRoot().CreateChild("Roster");
  auto& otherRunner = other.AddComponent<HttpRequest>();
  app_.Advance(0.05);
  Outcome user;
  otherRunner.StartSequence(otherRunner.Post(peer.Url("/api/user/getUser"), WebForm(), user.OnSuccess(), user.OnFailure()));
  ASSERT_TRUE(RunUntil([&] { return user.Calls() > 0; }));
  // A Cookie header carries the name and value alone, so the path attribute does not come back.
  EXPECT_EQ(user.body, "player=42");
}

TEST_F(HttpRequestTest, ASilentServerEndsInAServerFailureAtTheTimeout) {
  LoopbackServer peer;
  peer.server().Post("/silent", [&](const httplib::Request&, httplib::Response&) { peer.HoldUntilStopped(); });
  peer.Start();
  WebOptions options;
  // Far below the ten seconds RunUntil allows, so the failure seen here comes from the client's
  // timeout and not from the test's own bound.
  options.timeoutMs = 200;
  WebClient::Instance().SetOptions(options);
  Outcome outcome;
  runner_->StartSequence(runner_->Post(peer.Url("/silent"), WebForm(), outcome.OnSuccess(), outcome.OnFailure()));
  ASSERT_TRUE(RunUntil([&] { return outcome.Calls() > 0; }));
  EXPECT_EQ(outcome.failures, 1);
  // The same code as for a refused connection: in neither case did a status arrive.
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(log_.Messages(LogLevel::Info).size(), 1u);
}

TEST_F(HttpRequestTest, AConnectionThatDiesUnderASentRequestEndsTheCallAndNeverSendsItAgain) {
  // The server acts on the request, and the kept-alive connection it came on
  // closes before the reply: sending it again on a fresh connection would
  // act twice (a second hire, a second purchase).
  LoopbackServer peer;
  std::atomic<int> acted{0};
  auto answer = [&](const httplib::Request& req, httplib::Response& res) {
    // Only "/act" is counted. The "/first" call of each case just opens the connection and must
    // not disturb the count.
    if (req.path == "/act") ++acted;
    res.set_content("{\"status\":0}", "application/json");
  };
  peer.server().Post("/first", answer);
  peer.server().Post("/act", answer);
  peer.server().Get("/first", answer);
  peer.server().Get("/act", answer);
  peer.Start();

  struct Case {
    const char* name;
    // Builds one kind of request without starting it. Each case uses it twice, for the call that
    // opens the connection and for the one that is cut.
    std::function<Sequence(const std::string& url, Outcome& outcome)> call;
  };
  const std::vector<Case> cases = {
      {"form post", [&](const std::string& url, Outcome& o) {
         return runner_->Post(url, WebForm().Add("offer_id", "7"), o.OnSuccess(), o.OnFailure());
       }},
      {"empty form post", [&](const std::string& url, Outcome& o) {
         return runner_->Post(url, WebForm(), o.OnSuccess(), o.OnFailure());
       }},
      {"json post", [&](const std::string& url, Outcome& o) {
         return runner_->Post(url, std::string("{\"offer_id\":7}"), o.OnSuccess(), o.OnFailure());
       }},
      {"get", [&](const std::string& url, Outcome& o) { return runner_->Get(url, o.OnSuccess(), o.OnFailure()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    acted = 0;
    log_.Clear();
    // A new proxy for each case starts its connection numbers and its list of requests afresh,
    // which the checks on both below rely on.
    CuttingProxy proxy(peer.Port());
    proxy.Cut("/act");

    Outcome first;
    // The proxy turns the peer's "Connection: close" into keep-alive, so after this reply the
    // client holds an open connection it can use for the second call.
    runner_->StartSequence(c.call(proxy.Url("/first"), first));
    ASSERT_TRUE(RunUntil([&] { return first.Calls() > 0; }));
    ASSERT_EQ(first.successes, 1);

    Outcome second;
    runner_->StartSequence(c.call(proxy.Url("/act"), second));
    ASSERT_TRUE(RunUntil([&] { return second.Calls() > 0; }));
    RunFor(100ms);  // and nothing more arrives, nor goes out
    EXPECT_EQ(second.failures, 1);
    EXPECT_EQ(second.successes, 0);
    EXPECT_EQ(second.code, 0) << "no reply, no status";
    EXPECT_EQ(acted, 1) << "the server saw the request once";
    std::vector<CuttingProxy::Seen> seen = proxy.Requests();
    // One entry for "/first" and one for "/act". A repeated send would be a third, even if it came
    // over a new connection.
    ASSERT_EQ(seen.size(), 2u) << "sent again";
    EXPECT_EQ(seen[1].path, "/act");
    // Without this check the case could pass on a fresh connection and never exercise the loss of
    // a reused one.
    EXPECT_EQ(seen[1].connection, 1) << "the second call went out on the kept-alive connection";
    std::vector<std::string> logged = log_.Messages(LogLevel::Info);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("it is not sent again"), std::string::npos) << logged[0];
    EXPECT_EQ(runner_->InFlight(), 0u);
  }
}
