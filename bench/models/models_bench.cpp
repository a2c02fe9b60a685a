// Reply-to-models throughput on roster replies of about 50 KB, 1 MB and 10 MB:
//   a  the parser alone: the reply and each match script string, nothing built
//   b  our reply handling: one parse, models filled from its nodes level by level
//   c  the same models, each nested object printed and parsed again at its level
// Prints MB/s (10^6 bytes per second of reply text) of each and the ratios b/a
// and b/c. The best of several rounds counts, to keep noise from other work on
// the machine out of the figures.
#include <simdjson.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "models/build.h"
#include "models/match.h"
#include "models/show.h"
#include "models/wrestler.h"
#include "reply_generator.h"

namespace {

using Models::UserWrestler;

// The shape of the roster call's reply: the envelope and its one array.
struct RosterReply : Models::BaseModel {
  std::string successStatus;
  int32_t status = 0;
  std::string message;
  Array<UserWrestler> wrestlers;

  static JsonFields<RosterReply> JsonFieldTable() {
    static const JsonField<RosterReply> fields[] = {{"successStatus", &RosterReply::successStatus},
                                                    {"status", &RosterReply::status},
                                                    {"message", &RosterReply::message}};
    return fields;
  }
  bool Init(const Json& node) override { return Models::InitArray(wrestlers, node, "wrestlers"); }
};

size_t g_sink = 0;  // keeps the work from being optimised away

int RawParse(const std::string& text) {
  static simdjson::dom::parser replyParser, scriptParser;
  simdjson::dom::element root;
  if (replyParser.parse(text).get(root)) std::abort();
  for (simdjson::dom::element record : root["wrestlers"].get_array()) {
    for (simdjson::dom::element result : record["wrestler"]["match_results"].get_array()) {
      std::string_view script;
      if (result["match"]["script"].get_string().get(script)) continue;
      simdjson::dom::element steps;
      if (scriptParser.parse(script).get(steps)) std::abort();
      g_sink += steps.get_array().size();
    }
  }
  return 0;
}

// The reply is handed back so that freeing its models, which happens when a
// screen lets go of them, stays out of the timing.
Ptr<RosterReply> NodeModels(const std::string& text) {
  JsonDocument document;
  if (!document.Parse(text)) std::abort();
  auto reply = MakePtr<RosterReply>();
  if (!Models::Fill(*reply, document.Root())) std::abort();
  g_sink += reply->wrestlers->size();
  return reply;
}

Ptr<RosterReply> ReparsedModels(const std::string& text) {
  Models::nestedHandOff = Models::NestedHandOff::ReparsedText;
  auto reply = NodeModels(text);
  Models::nestedHandOff = Models::NestedHandOff::Nodes;
  return reply;
}

// Seconds per run, the best of `rounds` rounds of at least `minSeconds` of
// runs each. Only the runs are timed: whatever a run returns is dropped
// between the readings of the clock.
template <class Run>
double BestSeconds(const Run& run, int rounds = 5, double minSeconds = 0.25) {
  using Clock = std::chrono::steady_clock;
  run();  // warm caches, allocators and the parser pool
  double best = 1e30;
  for (int round = 0; round < rounds; ++round) {
    int count = 0;
    double timed = 0;
    do {
      auto start = Clock::now();
      auto result = run();
      timed += std::chrono::duration<double>(Clock::now() - start).count();
      ++count;
      (void)result;
    } while (timed < minSeconds);
    best = std::min(best, timed / count);
  }
  return best;
}

}  // namespace

int main() {
  const struct {
    const char* label;
    size_t bytes;
  } sizes[] = {{"50 KB", 50 * 1024}, {"1 MB", 1024 * 1024}, {"10 MB", 10 * 1024 * 1024}};
  std::printf("%-7s %10s %12s %12s %12s %7s %7s\n", "reply", "bytes", "a MB/s", "b MB/s", "c MB/s", "b/a", "b/c");
  for (const auto& size : sizes) {
    const std::string text = MakeRosterReply(size.bytes);
    const double mb = static_cast<double>(text.size()) / 1e6;
    double a = mb / BestSeconds([&] { return RawParse(text); });
    double b = mb / BestSeconds([&] { return NodeModels(text); });
    double c = mb / BestSeconds([&] { return ReparsedModels(text); }, size.bytes > 2000000 ? 3 : 5);
    std::printf("%-7s %10zu %12.1f %12.1f %12.1f %7.2f %7.2f\n", size.label, text.size(), a, b, c, b / a, b / c);
  }
  return g_sink == 0;
}
