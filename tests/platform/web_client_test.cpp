#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/app.h"
#include "platform/memory_settings.h"
#include "platform/web_client.h"
#include "platform/cutting_proxy.h"
#include "platform/loopback_server.h"

namespace {
using namespace std::chrono_literals;

// Polls (each poll a frame of its own) until the request is handed out. The
// wall-clock bound only keeps a broken test from hanging.
bool PollUntilDone(WebClient& client, const WebRequest& r, std::chrono::seconds bound = 10s) {
  auto end = std::chrono::steady_clock::now() + bound;
  while (!r.Done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    client.Poll();
    if (!r.Done()) std::this_thread::sleep_for(1ms);
  }
  return true;
}

class WebClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Open, as it is for every request after a run's first: the tests below
    // count polls. WaitingForTheLibrary covers requests made before.
    ASSERT_NE(CurlLibrary::Get(), nullptr);
    client_.SetLibrarySource(nullptr);
    client_.ClearCookies();
    client_.SetOptions(WebOptions{});
  }
  WebClient& client_ = WebClient::Instance();
};
}  // namespace

TEST_F(WebClientTest, ReplyOutcomesAreClassified) {
  LoopbackServer peer;
  peer.server().Post("/ok", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"status\":0}", "application/json");
  });
  peer.server().Post("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
  peer.server().Post("/fail", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("{\"status\":-1,\"message\":\"boom\"}", "application/json");
  });
  peer.server().Post("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
  peer.server().Post("/latin1", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("M\xFCller", "text/plain");
  });
  peer.Start();

  struct Case {
    std::string url;
    WebResult result;
    long code;
    std::string body;
  };
  const std::vector<Case> cases = {
      {peer.Url("/ok"), WebResult::Success, 200, "{\"status\":0}"},
      {peer.Url("/empty"), WebResult::Success, 200, ""},
      {peer.Url("/fail"), WebResult::ProtocolError, 500, "{\"status\":-1,\"message\":\"boom\"}"},
      {peer.Url("/missing"), WebResult::ProtocolError, 404, ""},
      // A reply whose body is not UTF-8 text still arrives whole.
      {peer.Url("/latin1"), WebResult::DataProcessingError, 200, "M\xFCller"},
      {"http://127.0.0.1:" + std::to_string(LoopbackServer::UnusedPort()) + "/x", WebResult::ConnectionError, 0,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto r = client_.PostForm(c.url, WebForm{});
    ASSERT_TRUE(PollUntilDone(client_, *r));
    EXPECT_EQ(r->Result(), c.result) << WebResultName(r->Result()) << ": " << r->Error();
    EXPECT_EQ(r->ResponseCode(), c.code);
    EXPECT_EQ(r->Body(), c.body);
    EXPECT_EQ(r->Error().empty(), c.result == WebResult::Success);
  }
  EXPECT_EQ(client_.InFlight(), 0u);
}

TEST_F(WebClientTest, AFinishedReplyIsHandedOutOnlyInALaterFrame) {
  LoopbackServer peer;
  std::atomic<bool> answered{false};
  peer.server().Get("/ok", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content("done", "text/plain");
    answered = true;
  });
  peer.Start();

  uint64_t frame = 7;
  client_.SetFrameSource([&] { return frame; });
  auto r = client_.Get(peer.Url("/ok"));
  // However long the frame lasts and however often it polls, the reply that
  // finished in it stays pending.
  auto end = std::chrono::steady_clock::now() + 10s;
  while (!answered && std::chrono::steady_clock::now() < end) {
    client_.Poll();
    std::this_thread::sleep_for(1ms);
  }
  for (int i = 0; i < 50; ++i) {
    client_.Poll();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_FALSE(r->Done());
  EXPECT_EQ(r->Result(), WebResult::InProgress);
  frame = 8;
  EXPECT_TRUE(PollUntilDone(client_, *r));
  EXPECT_EQ(r->Body(), "done");
  client_.SetFrameSource(nullptr);
}

TEST_F(WebClientTest, TheCurrentAppDrivesTheClientFromItsPollPhase) {
  LoopbackServer peer;
  peer.server().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("hello", "text/plain");
  });
  peer.Start();
  // Two Apps one after the other: the second is driven too, and its frame
  // numbers (which start again from zero) do not hold a reply back.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    App app;
    app.Advance(0.5);
    uint64_t startFrame = app.Frame();
    auto r = client_.Get(peer.Url("/ok"));
    auto end = std::chrono::steady_clock::now() + 10s;
    while (!r->Done() && std::chrono::steady_clock::now() < end) {
      app.RunFrame(app.Now() + app.FrameStep());
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(r->Done());
    EXPECT_GT(app.Frame(), startFrame);
    EXPECT_EQ(r->Body(), "hello");
  }
}

TEST_F(WebClientTest, FormFieldsArriveIntact) {
  LoopbackServer peer;
  httplib::Params received;
  std::string contentType;
  peer.server().Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
    received = req.params;
    contentType = req.get_header_value("Content-Type");
    res.set_content("{}", "application/json");
  });
  peer.Start();

  WebForm form;
  form.Add("name", "The Iron Müller")
      .Add("tricky", "a&b=c+d e%20f")
      .Add("emoji", "Champ \xF0\x9F\x8F\x86")
      .Add("empty", "")
      .Add("key with spaces&=", "x")
      .Add("lines", "one\ntwo");
  auto r = client_.PostForm(peer.Url("/form"), form);
  ASSERT_TRUE(PollUntilDone(client_, *r));
  ASSERT_EQ(r->Result(), WebResult::Success) << r->Error();
  EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
  ASSERT_EQ(received.size(), form.fields.size());
  for (const auto& [name, value] : form.fields) {
    auto it = received.find(name);
    ASSERT_NE(it, received.end()) << name;
    EXPECT_EQ(it->second, value) << name;
  }
}

TEST_F(WebClientTest, JsonPostAndGetSendWhatTheRunnerNeeds) {
  LoopbackServer peer;
  std::string method, body, contentType;
  auto record = [&](const httplib::Request& req, httplib::Response& res) {
    method = req.method;
    body = req.body;
    contentType = req.get_header_value("Content-Type");
    res.set_content("ok", "text/plain");
  };
  peer.server().Post("/echo", record);
  peer.server().Get("/echo", record);
  peer.Start();

  const std::string json = "{\"name\":\"M\xC3\xBCller\",\"n\":[1,2]}";
  auto post = client_.PostJson(peer.Url("/echo"), json);
  ASSERT_TRUE(PollUntilDone(client_, *post));
  EXPECT_EQ(method, "POST");
  EXPECT_EQ(body, json);
  EXPECT_EQ(contentType, "application/json");

  auto get = client_.Get(peer.Url("/echo"));
  ASSERT_TRUE(PollUntilDone(client_, *get));
  EXPECT_EQ(method, "GET");
  EXPECT_EQ(body, "");
  EXPECT_EQ(contentType, "application/json");
}

TEST_F(WebClientTest, ACookieSetByOneReplyGoesBackWithLaterRequests) {
  LoopbackServer peer;
  peer.server().Post("/login", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Set-Cookie", "session=s3cr3t; Path=/; HttpOnly");
    res.set_content("{\"status\":0}", "application/json");
  });
  peer.server().Post("/whoami", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.get_header_value("Cookie"), "text/plain");
  });
  peer.Start();

  auto before = client_.PostForm(peer.Url("/whoami"), {});
  ASSERT_TRUE(PollUntilDone(client_, *before));
  EXPECT_EQ(before->Body(), "");
  auto login = client_.PostForm(peer.Url("/login"), {});
  ASSERT_TRUE(PollUntilDone(client_, *login));
  login.reset();  // the store outlives the request that filled it
  auto later = client_.PostForm(peer.Url("/whoami"), {});
  ASSERT_TRUE(PollUntilDone(client_, *later));
  EXPECT_EQ(later->Body(), "session=s3cr3t");
  // Requests in flight together share it as well.
  auto a = client_.PostForm(peer.Url("/whoami"), {});
  auto b = client_.Get(peer.Url("/whoami"));
  ASSERT_TRUE(PollUntilDone(client_, *a));
  ASSERT_TRUE(PollUntilDone(client_, *b));
  EXPECT_EQ(a->Body(), "session=s3cr3t");
}

TEST_F(WebClientTest, ASilentServerEndsAtTheConfiguredTimeout) {
  LoopbackServer peer;
  peer.server().Post("/silent", [&](const httplib::Request&, httplib::Response& res) {
    peer.HoldUntilStopped();
    res.set_content("too late", "text/plain");
  });
  peer.Start();
  WebOptions options;
  options.timeoutMs = 200;
  client_.SetOptions(options);
  auto r = client_.PostForm(peer.Url("/silent"), {});
  ASSERT_TRUE(PollUntilDone(client_, *r));
  EXPECT_EQ(r->Result(), WebResult::ConnectionError);
  EXPECT_EQ(r->Body(), "");
  EXPECT_FALSE(r->Error().empty());
}

TEST_F(WebClientTest, AnOversizeReplyIsAConnectionErrorNeverATruncatedBody) {
  LoopbackServer peer;
  const std::string big(5000, 'x');
  peer.server().Get("/sized", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(big, "text/plain");  // announced length
  });
  peer.server().Get("/chunked", [&](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
      for (int i = 0; i < 10; ++i) sink.write(big.data(), 500);
      sink.done();
      return true;
    });
  });
  peer.server().Get("/fits", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(big.substr(0, 1000), "text/plain");
  });
  peer.Start();
  WebOptions options;
  options.maxReplyBytes = 1000;
  client_.SetOptions(options);
  for (std::string path : {"/sized", "/chunked"}) {
    SCOPED_TRACE(path);
    auto r = client_.Get(peer.Url(path));
    ASSERT_TRUE(PollUntilDone(client_, *r));
    EXPECT_EQ(r->Result(), WebResult::ConnectionError);
    EXPECT_EQ(r->Body(), "");
    EXPECT_NE(r->Error().find("larger than 1000 bytes"), std::string::npos) << r->Error();
  }
  auto fits = client_.Get(peer.Url("/fits"));
  ASSERT_TRUE(PollUntilDone(client_, *fits));
  EXPECT_EQ(fits->Result(), WebResult::Success);
  EXPECT_EQ(fits->Body().size(), 1000u);
}

TEST_F(WebClientTest, AbortAndReleaseEndARequestInFlight) {
  LoopbackServer peer;
  peer.server().Post("/silent", [&](const httplib::Request&, httplib::Response&) { peer.HoldUntilStopped(); });
  peer.Start();
  auto aborted = client_.PostForm(peer.Url("/silent"), {});
  auto dropped = client_.PostForm(peer.Url("/silent"), {});
  client_.Poll();
  EXPECT_EQ(client_.InFlight(), 2u);
  aborted->Abort();
  EXPECT_TRUE(aborted->Done());
  EXPECT_EQ(aborted->Result(), WebResult::ConnectionError);
  dropped.reset();
  EXPECT_EQ(client_.InFlight(), 0u);
  client_.Poll();
  EXPECT_EQ(aborted->Result(), WebResult::ConnectionError);
  aborted->Abort();  // twice is harmless
}

TEST_F(WebClientTest, IdleConnectionsCloseOnlyWhenNothingIsInFlight) {
  LoopbackServer peer;
  peer.server().Post("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  peer.Start();
  CuttingProxy proxy(peer.Port());  // keeps the client's connection alive
  auto send = [&] {
    auto r = client_.PostForm(proxy.Url("/ok"), {});
    EXPECT_TRUE(PollUntilDone(client_, *r));
    EXPECT_EQ(r->Result(), WebResult::Success) << r->Error();
  };
  send();
  send();
  EXPECT_EQ(proxy.Connections(), 1) << "the second request reused the first's connection";

  auto pending = client_.PostForm(proxy.Url("/ok"), {});
  EXPECT_FALSE(client_.CloseIdleConnections()) << "refused while a request is in flight";
  ASSERT_TRUE(PollUntilDone(client_, *pending));
  EXPECT_EQ(pending->Result(), WebResult::Success) << pending->Error();

  EXPECT_TRUE(client_.CloseIdleConnections());
  send();
  EXPECT_EQ(proxy.Connections(), 2) << "a new connection after the idle one was closed";
}

TEST(WebClientUrls, PlainHttpOnlyToLoopbackHosts) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://game.example/api/session/loginWithToken", true},
      {"HTTPS://game.example", true},
      {"http://127.0.0.1:8080/api", true},
      {"http://127.45.6.7/", true},
      {"http://localhost:3000/", true},
      {"http://LOCALHOST/", true},
      {"http://[::1]:8080/", true},
      {"http://game.example/", false},
      {"http://10.0.0.1/", false},
      {"http://128.0.0.1/", false},
      {"http://127.0.0.1.evil.example/", false},
      {"http://localhost.evil.example/", false},
      {"http://127.0.0.1@evil.example/", false},
      {"http://[::2]/", false},
      {"http://[::ffff:10.0.0.1]/", false},
      {"ftp://127.0.0.1/file", false},
      {"file:///etc/passwd", false},
      {"not a url", false},
      {"", false},
  };
  for (const auto& [url, allowed] : cases) {
    std::string reason;
    EXPECT_EQ(WebClient::UrlAllowed(url, &reason), allowed) << url;
    EXPECT_EQ(reason.empty(), allowed) << url;
  }
}

TEST_F(WebClientTest, ARefusedAddressIsAConnectionErrorWithoutConnecting) {
  for (std::string url : {"http://game.example/api", "ftp://127.0.0.1/"}) {
    auto r = client_.PostForm(url, WebForm().Add("token", "secret"));
    EXPECT_FALSE(r->Done()) << "handed out in a later frame, like any reply";
    client_.Poll();
    client_.Poll();
    ASSERT_TRUE(r->Done()) << url;
    EXPECT_EQ(r->Result(), WebResult::ConnectionError);
    EXPECT_EQ(r->ResponseCode(), 0);
    EXPECT_FALSE(r->Error().empty());
  }
}

// The run's first requests are made before libcurl is open: they wait,
// unsent, and go out whole at the first poll after it opens, refusals too;
// one let go of while waiting is never sent.
TEST_F(WebClientTest, RequestsMadeBeforeTheLibraryOpensGoOutOnceItIs) {
  LoopbackServer peer;
  std::atomic<int> received{0};
  std::string got;
  peer.server().Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
    got = req.get_param_value("name");
    ++received;
    res.set_content("{}", "application/json");
  });
  peer.Start();
  CurlLibrary::Status status = CurlLibrary::Status::Loading;
  client_.SetLibrarySource([&] { return status; });
  struct Restore {
    WebClient& client;
    ~Restore() { client.SetLibrarySource(nullptr); }
  } restore{client_};

  auto sent = client_.PostForm(peer.Url("/form"), WebForm().Add("name", "Iron & Ivy"));
  auto refused = client_.PostForm("http://game.example/api", WebForm());
  auto dropped = client_.PostForm(peer.Url("/form"), WebForm().Add("name", "never"));
  dropped.reset();
  for (int i = 0; i < 5; ++i) client_.Poll();
  EXPECT_FALSE(sent->Done());
  EXPECT_FALSE(refused->Done());
  EXPECT_EQ(client_.InFlight(), 2u) << "waiting requests count as in flight";
  EXPECT_EQ(received, 0);

  status = CurlLibrary::Status::Ready;
  ASSERT_TRUE(PollUntilDone(client_, *sent));
  ASSERT_TRUE(PollUntilDone(client_, *refused));
  EXPECT_EQ(sent->Result(), WebResult::Success) << sent->Error();
  EXPECT_EQ(got, "Iron & Ivy");
  EXPECT_EQ(refused->Result(), WebResult::ConnectionError);
  EXPECT_EQ(received, 1);

  EXPECT_EQ(client_.InFlight(), 0u);
}

// In a frame, the library starts opening only once the frame has been drawn (by the
// drawing hooks added before, as the window's is), and only once.
TEST_F(WebClientTest, TheLibraryStartsOpeningAfterTheFrameThatFoundARequestWaiting) {
  LoopbackServer peer;
  peer.server().Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
  peer.Start();
  App app;
  int opened = 0, openedWhenDrawn = -1;
  app.AddHook(FramePhase::Draw, [&] { openedWhenDrawn = opened; });
  CurlLibrary::Status status = CurlLibrary::Status::NotLoaded;
  client_.SetLibrarySource([&] { return status; }, [&] {
    ++opened;
    status = CurlLibrary::Status::Loading;
  });
  struct Restore {
    WebClient& client;
    ~Restore() { client.SetLibrarySource(nullptr); }
  } restore{client_};

  auto r = client_.Get(peer.Url("/ok"));
  EXPECT_EQ(opened, 0) << "not while the request is made";
  app.RunFrame(app.Now() + app.FrameStep());
  EXPECT_EQ(openedWhenDrawn, 0) << "the frame was drawn first";
  EXPECT_EQ(opened, 1);
  app.RunFrame(app.Now() + app.FrameStep());
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(r->Done());

  status = CurlLibrary::Status::Ready;
  auto end = std::chrono::steady_clock::now() + 10s;
  while (!r->Done() && std::chrono::steady_clock::now() < end) {
    app.RunFrame(app.Now() + app.FrameStep());
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(r->Done());
  EXPECT_EQ(r->Body(), "hi");
  EXPECT_EQ(opened, 1);
}

TEST(WebOptions, ComeFromSettingsWithDefaults) {
  MemorySettings s;
  WebOptions d = WebOptions::FromSettings(s);
  EXPECT_EQ(d.connectTimeoutMs, 10'000);
  EXPECT_EQ(d.timeoutMs, 30'000);
  EXPECT_EQ(d.maxReplyBytes, 16 * 1024 * 1024);
  s.SetInt(WebOptions::kTimeoutKey, 5000);
  s.SetInt(WebOptions::kConnectTimeoutKey, -3);  // nonsense keeps the default
  s.SetString(WebOptions::kMaxReplyKey, "huge");
  WebOptions o = WebOptions::FromSettings(s);
  EXPECT_EQ(o.timeoutMs, 5000);
  EXPECT_EQ(o.connectTimeoutMs, 10'000);
  EXPECT_EQ(o.maxReplyBytes, 16 * 1024 * 1024);
}
