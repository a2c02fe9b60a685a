#pragma once
// The stage for the call tests: an App on its manual clock, the configuration
// object pointing at a RecordingPeer, and a screen view that carries the
// calls' Request components.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include "api/call.h"
#include "core/config.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/web_client.h"
#include "recording_peer.h"

// What one call handed to its callbacks.
template <class Response>
struct Outcome {
  int parsed = 0;
  int serverFailures = 0;
  int logicFailures = 0;
  Ptr<Response> response;
  Ptr<HttpResponse> envelope;
  int32_t code = -1;
  int Callbacks() const { return parsed + serverFailures + logicFailures; }
};

class CallTest : public ::testing::Test {
 protected:
  CallTest() {
    Log::SetEchoToStderr(false);
    WebClient::Instance().SetOptions(WebOptions{});
    View& configView = app.SceneRoot().CreateChild("Config");
    config = &configView.AddComponent<Config>();
    config->apiUrl = peer.BaseUrl();
    screen = &app.SceneRoot().CreateChild("Screen");
    app.Advance(0.1);
  }
  ~CallTest() override { Log::SetEchoToStderr(true); }

  // The screen's component of type R, added on first use.
  template <class R>
  R& RequestOn(View& view) {
    if (R* existing = view.GetComponent<R>()) return *existing;
    return view.AddComponent<R>();
  }

  // Runs frames until `done` holds. The exchange takes real time on loopback,
  // so each frame also gives it a moment; the frame-time bound only keeps a
  // broken test from running for ever.
  bool RunUntil(const std::function<bool()>& done) {
    return app.AdvanceUntil(
        [&] {
          if (done()) return true;
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return false;
        },
        120.0);
  }
  // Runs a few more frames, long enough for a stray second reply to show.
  void Settle() {
    for (int i = 0; i < 20; ++i) {
      app.RunFrame(app.Now() + app.FrameStep());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Starts the call R on `view` with `arguments`, recording the callbacks
  // into `outcome` (which must outlive the call).
  template <class R, class... A>
  void Start(View& view, Outcome<typename R::ResponseType>& outcome, A&&... arguments) {
    auto* o = &outcome;
    RequestOn<R>(view).Execute(
        std::forward<A>(arguments)...,
        [o](Ptr<typename R::ResponseType> response) {
          ++o->parsed;
          o->response = std::move(response);
        },
        [o](int32_t code) {
          ++o->serverFailures;
          o->code = code;
        },
        [o](Ptr<HttpResponse> envelope) {
          ++o->logicFailures;
          o->envelope = std::move(envelope);
        });
  }

  // Runs the call R on the screen with the peer answering `body`, until its
  // callback; then a little longer so a second callback would be seen.
  template <class R, class... A>
  Outcome<typename R::ResponseType> Call(const std::string& body, A&&... arguments) {
    peer.Answer(std::string(R::kPath), body);
    Outcome<typename R::ResponseType> outcome;
    Start<R>(*screen, outcome, std::forward<A>(arguments)...);
    EXPECT_EQ(outcome.Callbacks(), 0) << "a callback ran before the reply";
    EXPECT_TRUE(RunUntil([&] { return outcome.Callbacks() > 0; })) << "no callback for " << R::kPath;
    Settle();
    EXPECT_EQ(outcome.Callbacks(), 1);
    return outcome;
  }

  RecordingPeer peer;
  App app;
  LogCapture log;
  Config* config = nullptr;
  View* screen = nullptr;
};
