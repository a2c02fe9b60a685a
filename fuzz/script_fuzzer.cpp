// Arbitrary bytes played as a match script on the scene's ring, on the
// manual clock: the first byte picks the number of entrants (0 to 10, past
// the ring's eight wrestler views) and whether the match has a cage, the rest
// is the script text. Every input must end, with the winner screen (whose
// button then raises OnFinishedMatchReplay once) or with
// OnFinishedMatchReplay alone, within five seconds of game time a step, and
// never crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json_text.h"
#include "models/build.h"
#include "models/match.h"
#include "platform/app.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/view.h"
#include "replay/render_match.h"
#include "scenes/replay/match_ring.h"

namespace {

// The match around the script: entrants are wrestlers 1..n, the replay lists
// move cards 1..8, so small numbers in a fuzzed script name real ones.
std::string ReplayJson(int entrants, bool cage, std::string_view script) {
  static const char* kBodies[] = {"powera", "technical", "highflyer", "brawler", "powerc"};
  std::string entries;
  for (int i = 1; i <= entrants; ++i) {
    std::string id = std::to_string(i);
    entries += (i > 1 ? "," : "") + std::string(R"({"id":)") + id + R"(,"wrestler":{"id":)" + id + R"(,"name":"W)" +
               id + R"(","avatar":{"head":{"id":)" + id + R"(},"body":{"key_name":")" + kBodies[i % 5] +
               R"("},"gear":{"key_name":"P-BOOTS"}},"current_stats":{"technical":)" + std::to_string(10 * i) + "}}}";
  }
  std::string cards;
  for (int id = 1; id <= 8; ++id)
    cards += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"name":"Move )" +
             std::to_string(id) + R"(","move_card_type_id":)" + std::to_string(id % 3) + "}";
  return R"({"match":{"id":1,"type":{"gimmick_match_type_id":)" + std::string(cage ? "2" : "0") +
         R"(},"show_card":{"show":{"show_bg_id":)" + std::to_string(entrants % 4) + R"(}},"entries":[)" + entries +
         R"(],"script":)" + JsonString(script) + R"(},"move_cards":[)" + cards + "]}";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetEchoToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int entrants = data[0] % 11;
  const bool cage = data[0] & 0x80;
  std::string_view script(reinterpret_cast<const char*>(data + 1), size - 1);

  // Bytes that are not UTF-8 make the reply itself unreadable: nothing to play.
  JsonDocument document;
  if (!document.Parse(ReplayJson(entrants, cage, script))) return 0;
  auto replay = MakePtr<Models::MatchReplay>();
  (void)Models::Fill(*replay, document.Root());
  const size_t steps = replay->match && replay->match->script ? replay->match->script->size() : 0;

  App app;
  app.targetFrameRate = 10;  // frames of 0.1 s: every wait of the player ends on one
  View& viewer = app.SceneRoot().CreateChild("matchViewerView");
  RenderMatch& player = MatchRing::Build(viewer, app.SceneRoot());
  int finished = 0;
  player.OnFinishedMatchReplay.AddListener([&finished] { ++finished; });
  player.matchReplay = replay;
  player.Render();

  auto ended = [&] { return finished > 0 || player.winnerScreen->ActiveSelf(); };
  // No step lasts more than 5 s; running out adds one pause.
  if (!app.AdvanceUntil(ended, 5.0 * static_cast<double>(steps) + 1.0)) std::abort();
  if (finished == 0) player.TriggerEndOfMatch();
  if (finished != 1) std::abort();
  // The viewer closes; the message panel's pending wait still runs out.
  viewer.SetActive(false);
  app.Advance(2.0);
  if (player.eliminationTextWrap->ActiveSelf()) std::abort();
  return 0;
}
