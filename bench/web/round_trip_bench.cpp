// Times one reply round trip on loopback: a form post to an in-process server
// answering with a list of ten wrestler offers. Measured:
//   BM_BareCurlPost    a bare libcurl post of the same bytes on a reused handle;
//   BM_WebClientPost   the same through our WebClient, polled back to back;
//   BM_ParseAndModels  the reply handling alone: parse, envelope, models;
//   BM_CallRoundTrip   the whole call as a screen makes it: form, post through
//                      the request runner, parse and models, on frames run back
//                      to back (the wait for the next real frame is left out).
// Prints the ratios against the bare post at the end.
//
//   build/bin/bench_web_round_trip [--benchmark_min_time=2]
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "platform/web_client.h"

#ifdef RINGVALE_BENCH_CALLS
#include "api/call.h"
#include "api/wrestler.h"
#include "core/config.h"
#include "models/wrestler.h"
#include "platform/app.h"
#include "platform/log.h"
#endif

namespace {
// A reply of ten offers, each with a wrestler, as the game server sends them.
std::string OffersReply() {
  std::string body = "{\"status\":0,\"message\":\"\",\"successStatus\":\"ok\",\"offers\":[";
  for (int i = 0; i < 10; ++i) {
    std::string n = std::to_string(i);
    if (i) body += ',';
    body += "{\"id\":" + std::to_string(100 + i) + ",\"price\":" + std::to_string(2500 + i * 250) +
            ",\"created_at\":\"2024-03-01 10:00:00\",\"updated_at\":\"2024-03-01 10:00:00\","
            "\"wrestler\":{\"id\":" + std::to_string(500 + i) + ",\"name\":\"Rookie " + n +
            "\",\"type\":\"rookie\",\"career_damage\":0,\"popularity\":12,\"retired\":0,\"is_public\":0,"
            "\"training_fee\":0,\"is_champion\":0,\"max_brawling\":80,\"max_technical\":75,\"max_powerhouse\":90,"
            "\"max_highflying\":60,\"is_trainer\":0,\"created_at\":\"2024-03-01 10:00:00\","
            "\"updated_at\":\"2024-03-01 10:00:00\","
            "\"avatar\":{\"id\":" + n + ",\"head\":{\"id\":7},\"body\":{\"id\":2,\"key_name\":\"heavy_a\"}},"
            "\"current_stats\":{\"id\":" + n + ",\"highflying\":31,\"powerhouse\":44,\"brawling\":52,\"technical\":38},"
            "\"wrestler_type\":{\"id\":3,\"name\":\"Brawler\"},"
            "\"season_stats\":[{\"id\":" + n + ",\"season\":4,\"wins\":0,\"losses\":0,\"draws\":0}]}}";
  }
  body += "]}";
  return body;
}

const WebForm& Form() {
  static const WebForm form = WebForm().Add("roster_name", "The Iron Müller").Add("platform", "android").Add("version", "0.1.0");
  return form;
}

// The form body exactly as WebClient sends it.
std::string EncodedForm() {
  std::string body;
  for (const auto& [name, value] : Form().fields) {
    if (!body.empty()) body += '&';
    char* n = curl_easy_escape(nullptr, name.c_str(), static_cast<int>(name.size()));
    char* v = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
    body += std::string(n) + "=" + v;
    curl_free(n);
    curl_free(v);
  }
  return body;
}

class Peer {
 public:
  Peer() {
    server_.set_tcp_nodelay(true);
    reply_ = OffersReply();
    server_.Post("/api/wrestler/getWrestlerOffers", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(reply_, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Peer() {
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api/wrestler/getWrestlerOffers"; }
  int Port() const { return port_; }
  size_t ReplySize() const { return reply_.size(); }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::string reply_;
  int port_ = 0;
};

Peer& ThePeer() {
  static Peer peer;
  return peer;
}

size_t Append(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

void BM_BareCurlPost(benchmark::State& state) {
  Peer& peer = ThePeer();
  const std::string url = peer.Url();
  const std::string form = EncodedForm();
  CURL* easy = curl_easy_init();
  std::string body;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, form.c_str());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  for (auto _ : state) {
    body.clear();
    if (curl_easy_perform(easy) != CURLE_OK || body.size() != peer.ReplySize()) {
      state.SkipWithError("bare post failed");
      break;
    }
    benchmark::DoNotOptimize(body.data());
  }
  curl_easy_cleanup(easy);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * peer.ReplySize()));
}

void BM_WebClientPost(benchmark::State& state) {
  Peer& peer = ThePeer();
  const std::string url = peer.Url();
  WebClient& client = WebClient::Instance();
  for (auto _ : state) {
    auto request = client.PostForm(url, Form());
    while (!request->Done()) client.Poll();
    if (request->Result() != WebResult::Success || request->Body().size() != peer.ReplySize()) {
      state.SkipWithError("web client post failed");
      break;
    }
    benchmark::DoNotOptimize(request->Body().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * peer.ReplySize()));
}

BENCHMARK(BM_BareCurlPost)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WebClientPost)->UseRealTime()->Unit(benchmark::kMicrosecond);

#ifdef RINGVALE_BENCH_CALLS
using Offers = API::Wrestler::GetWrestlerOffers::Response;

// The reply handling alone: parse the body, judge the envelope, fill the models.
void BM_ParseAndModels(benchmark::State& state) {
  const std::string body = OffersReply();
  size_t offers = 0;
  API::detail::CallContext context;
  context.makeResponse = [] { return std::static_pointer_cast<HttpResponse>(MakePtr<Offers>()); };
  context.responseParsed = [&](Ptr<HttpResponse> reply) {
    auto response = std::static_pointer_cast<Offers>(reply);
    offers = response->offers ? response->offers->size() : 0;
  };
  for (auto _ : state) {
    offers = 0;
    API::detail::HandleReply(context, body, 200);
    if (offers != 10) {
      state.SkipWithError("the reply did not give ten offers");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

// The whole call as a screen makes it: the call's request component builds
// the form, posts it through the runner, and the reply is parsed into models
// in a later frame. Frames are run back to back on the manual clock, so the
// time is the work of the call, not the wait for the next frame.
void BM_CallRoundTrip(benchmark::State& state) {
  Peer& peer = ThePeer();
  Log::SetEchoToStderr(false);
  {
    App app;
    View& configView = app.SceneRoot().CreateChild("Config");
    Config& config = configView.AddComponent<Config>();
    config.apiUrl = "http://127.0.0.1:" + std::to_string(peer.Port());
    View& screen = app.SceneRoot().CreateChild("HireWrestlerComponent");
    auto& call = screen.AddComponent<API::Wrestler::GetWrestlerOffers::Request>();
    app.Advance(0.1);
    for (auto _ : state) {
      size_t offers = 0;
      bool ended = false;
      call.Execute([&](Ptr<Offers> r) { offers = r->offers ? r->offers->size() : 0, ended = true; },
                   [&](int32_t) { ended = true; }, [&](Ptr<HttpResponse>) { ended = true; });
      while (!ended) app.RunFrame(app.Now() + app.FrameStep());
      if (offers != 10) {
        state.SkipWithError("the call did not give ten offers");
        break;
      }
    }
  }
  Log::SetEchoToStderr(true);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * peer.ReplySize()));
}

BENCHMARK(BM_ParseAndModels)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CallRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);
#endif

// Prints as usual and keeps the time per iteration of each benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        perIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  std::map<std::string, double> perIteration;
};
}  // namespace

int main(int argc, char** argv) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("reply body: %zu bytes\n", ThePeer().ReplySize());
  auto bare = reporter.perIteration.find("BM_BareCurlPost/real_time");
  auto ours = reporter.perIteration.find("BM_WebClientPost/real_time");
  auto call = reporter.perIteration.find("BM_CallRoundTrip/real_time");
  if (bare != reporter.perIteration.end() && bare->second > 0) {
    if (ours != reporter.perIteration.end())
      std::printf("WebClient post / bare libcurl post: %.2f\n", ours->second / bare->second);
    if (call != reporter.perIteration.end())
      std::printf("call round trip (form, post, parse, models) / bare libcurl post: %.2f\n", call->second / bare->second);
  }
  benchmark::Shutdown();
  return 0;
}
