// libFuzzer target over the match simulation: arbitrary entrants, cards, win conditions,
// gimmicks and seeds. Input it refuses must come with a reason; every script it writes
// must read through the client's models and keep every rule of its win condition.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gameserver/sim/match_sim.h"
#include "models/match.h"
#include "script_check.h"

namespace {

// Reads the fuzzer's bytes as numbers; zeros once they run out.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
  uint64_t U64() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = v << 8 | U8();
    return v;
  }
  int64_t Id() {
    // Mostly small ids, which collide often; now and then the edges of the range.
    switch (U8() % 8) {
      case 0: return static_cast<int64_t>(U64());
      case 1: return INT32_MAX - (U8() % 3);
      default: return 1 + U8() % 24;
    }
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

GameServer::Sim::SimCard Card(Bytes& b) {
  GameServer::Sim::SimCard c;
  c.cardId = b.U8();
  c.moveId = b.U8() % 27;      // a few outside the catalogue
  c.kind = b.U8() % 4;         // likewise
  c.damage = static_cast<int8_t>(b.U8()) * 4;
  c.maxDamage = b.U8();
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace GameServer::Sim;
  Bytes b(data, size);
  SimInput in;
  in.winCondition = b.U8() % 7;
  in.gimmick = b.U8() % 4;
  in.seed = b.U64();
  const int entrants = b.U8() % (kMaxEntrants + 3);
  for (int i = 0; i < entrants; ++i) {
    SimEntrant e;
    e.wrestlerId = b.Id();
    e.style = b.U8() % 6;
    for (int& s : e.stats) s = static_cast<int8_t>(b.U8()) * 2;  // some outside 0..100
    const int cards = b.U8() % 18;
    for (int c = 0; c < cards; ++c) e.deck.push_back(Card(b));
    if (b.U8() & 1) e.signature = Card(b);
    if (b.U8() & 1) e.finisher = Card(b);
    in.entrants.push_back(e);
  }
  std::string error;
  auto result = SimulateMatch(in, &error);
  if (!result) {
    if (error.empty()) {
      std::fprintf(stderr, "refused without a reason\n");
      std::abort();
    }
    return 0;
  }
  std::vector<int64_t> ids;
  for (const auto& e : in.entrants) ids.push_back(e.wrestlerId);
  std::string why;
  auto replay = SimCheck::ReadReplay(SimCheck::ReplayJson(ids, in.winCondition, result->moveCardIds, result->script), why);
  if (!replay) {
    std::fprintf(stderr, "%s\n%s\n", why.c_str(), result->script.c_str());
    std::abort();
  }
  const std::string broken = SimCheck::FirstBrokenRule(*replay);
  if (!broken.empty()) {
    std::fprintf(stderr, "%s\n%s\n", broken.c_str(), result->script.c_str());
    std::abort();
  }
  return 0;
}
