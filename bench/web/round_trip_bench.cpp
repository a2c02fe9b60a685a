// Times one reply round trip on loopback: a form post to an in-process server
// answering with a reply the size of a list of wrestler offers, through our
// WebClient (polled as the frame loop would, but without waiting for frames),
// against a bare libcurl post of the same bytes on a reused handle. Prints
// the ratio of the two at the end.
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

namespace {
// A reply of ten offers, each with a wrestler, as the game server sends them.
std::string OffersReply() {
  std::string body = "{\"status\":0,\"message\":\"\",\"successStatus\":\"ok\",\"offers\":[";
  for (int i = 0; i < 10; ++i) {
    if (i) body += ',';
    body += "{\"id\":" + std::to_string(100 + i) + ",\"price\":" + std::to_string(2500 + i * 250) +
            ",\"created_at\":\"2024-03-01 10:00:00\",\"updated_at\":\"2024-03-01 10:00:00\",\"wrestler\":{\"id\":" +
            std::to_string(500 + i) +
            ",\"name\":\"Rookie " + std::to_string(i) +
            "\",\"gimmick_id\":3,\"head_id\":7,\"body_id\":2,\"strength\":41,\"speed\":37,\"technique\":52,"
            "\"charisma\":28,\"stamina\":44,\"toughness\":39,\"career_damage\":0,\"wins\":0,\"losses\":0,"
            "\"is_retired\":false,\"is_trainer\":false,\"trainer_fee\":null,\"gear\":\"\"}}";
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
  if (bare != reporter.perIteration.end() && ours != reporter.perIteration.end() && bare->second > 0)
    std::printf("WebClient post / bare libcurl post: %.2f\n", ours->second / bare->second);
  benchmark::Shutdown();
  return 0;
}
