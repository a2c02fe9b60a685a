// The local game server from the wire: each input is a short session of calls, with
// fuzzed paths, form bodies, cookies, Host headers and the passing of game time (with the
// show calendar catching up), all through AnswerPost (the Host check, the form reader and
// the call dispatch) on an in-memory world that every input finds as it was (its calls
// run inside a transaction that is rolled back afterwards). Every reply must be an
// envelope that parses, no call may end in a server error, and after each input the
// world's invariants must hold (BrokenInvariants). Anything else aborts with what broke.
//
// Calls are mostly built from the contract table, so each call gets its own form fields
// with values of their kinds, and the ids the replies mention are fed back as field
// values; the rest are raw bytes.
#include <simdjson.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "contract/contract_table.h"
#include "fuzz_input.h"
#include "gameserver/clock.h"
#include "gameserver/game/calendar_catch_up.h"
#include "gameserver/game/world_invariants.h"
#include "gameserver/http/posted_call.h"
#include "gameserver/http/router.h"
#include "gameserver/rules.h"
#include "gameserver/world.h"
#include "shared/form_encoding.h"

namespace {

constexpr int64_t kStartTime = 1898848800;  // 2030-03-04 10:00:00 UTC
constexpr uint64_t kWorldSeed = 12;
constexpr int kMaxCallsPerInput = 16;
constexpr int kMaxTimeStepsPerInput = 2;
constexpr size_t kMaxIds = 48;
constexpr const char* kHost = "127.0.0.1:8765";

struct Player {
  std::string token;
  std::string cookie;  // "rv_session=..."
};

struct Fuzz {
  std::shared_ptr<GameServer::ManualClock> clock = std::make_shared<GameServer::ManualClock>(kStartTime);
  std::unique_ptr<GameServer::World> world;
  GameServer::Router router = GameServer::BuildRouter();
  std::vector<Contract::Call> calls;
  // The start of every input: two players with wrestlers, and the ids their replies named.
  std::vector<Player> players;
  std::vector<int64_t> ids;
  simdjson::dom::parser parser;
};

Fuzz* state = nullptr;

[[noreturn]] void Broke(const std::string& what) {
  std::fprintf(stderr, "server fuzzer: %s\n", what.c_str());
  std::abort();
}

std::string SessionCookie(const std::string& setCookie) { return setCookie.substr(0, setCookie.find(';')); }

// Collects the numbers that follow "id": in a reply (wrestler, offer, card, trainer,
// news ids), newest first, so that later calls can name things that exist.
void HarvestIds(std::string_view body, std::vector<int64_t>& ids) {
  size_t pos = 0;
  while ((pos = body.find("id\":", pos)) != std::string_view::npos) {
    pos += 4;
    int64_t value = 0;
    size_t digits = 0;
    while (pos < body.size() && body[pos] >= '0' && body[pos] <= '9' && digits < 12) {
      value = value * 10 + (body[pos++] - '0');
      ++digits;
    }
    if (digits == 0) continue;
    bool known = false;
    for (int64_t id : ids) known = known || id == value;
    if (known) continue;
    ids.insert(ids.begin(), value);
    if (ids.size() > kMaxIds) ids.pop_back();
  }
}

// One call, checked: a JSON reply is an envelope, and no call fails inside the server.
GameServer::CallOutput Call(const GameServer::PostedCall& call) {
  GameServer::CallOutput out = GameServer::AnswerPost(*state->world, state->router, call);
  if (out.contentType != "application/json") {
    if (out.httpStatus != 403) Broke("a plain reply with status " + std::to_string(out.httpStatus));
    return out;
  }
  simdjson::dom::element root;
  if (state->parser.parse(out.body).get(root) != simdjson::SUCCESS)
    Broke(call.path + " answered what is not JSON: " + out.body.substr(0, 300));
  int64_t status = 0;
  std::string_view message, success;
  if (root["status"].get_int64().get(status) != simdjson::SUCCESS ||
      root["message"].get_string().get(message) != simdjson::SUCCESS ||
      root["successStatus"].get_string().get(success) != simdjson::SUCCESS)
    Broke(call.path + " answered without an envelope: " + out.body.substr(0, 300));
  if (status == GameServer::Rules::kStatusServerError)
    Broke(call.path + " failed inside the server: " + std::string(message));
  if ((status == 0) != (out.httpStatus == 200 && success == "success"))
    Broke(call.path + " answered status " + std::to_string(status) + " with HTTP " + std::to_string(out.httpStatus));
  return out;
}

GameServer::CallOutput Setup(const std::string& path, const std::string& body, const std::string& cookie) {
  GameServer::CallOutput out = Call({path, kHost, body, cookie});
  if (out.body.find("\"status\":0") == std::string::npos) Broke("setting up, " + path + " failed: " + out.body);
  HarvestIds(out.body, state->ids);
  return out;
}

// A registered player with `named` named wrestlers and one still unnamed.
Player NewPlayer(const std::string& name, int named) {
  Player p;
  auto reg = Setup("/api/session/getNewToken", "name=" + FormEscape(name) + "&appVersion=1&platform=android", "");
  p.cookie = SessionCookie(reg.setCookie);
  size_t at = reg.body.find("\"token\":\"");
  if (at == std::string::npos) Broke("no token in " + reg.body);
  p.token = reg.body.substr(at + 9, reg.body.find('"', at + 9) - at - 9);
  for (int i = 0; i <= named; ++i) {
    auto offers = Setup("/api/wrestler/getWrestlerOffers", "", p.cookie);
    size_t offer = offers.body.find("\"id\":");
    std::string offerId = offers.body.substr(offer + 5, offers.body.find_first_of(",}", offer) - offer - 5);
    auto hired = Setup("/api/wrestler/hireWrestler", "wrestler_offer_id=" + offerId, p.cookie);
    size_t w = hired.body.find("\"id\":");
    std::string wrestlerId = hired.body.substr(w + 5, hired.body.find_first_of(",}", w) - w - 5);
    if (i < named)
      Setup("/api/wrestler/nameWrestler", "wrestler_id=" + wrestlerId + "&name=" + FormEscape(name + " " + std::to_string(i)),
            p.cookie);
  }
  return p;
}

std::string TextValue(FuzzInput& in) {
  switch (in.In<int>(0, 5)) {
    case 0: return state->players[in.In<size_t>(0, state->players.size() - 1)].token;
    case 1: return "Fuzz " + std::to_string(in.In<int>(0, 999));
    case 2: return "";
    case 3: return std::to_string(in.In<int32_t>(INT32_MIN, INT32_MAX));
    default: return in.Text(48);
  }
}

std::string IntValue(FuzzInput& in) {
  switch (in.In<int>(0, 6)) {
    case 0:
    case 1:
    case 2: {
      // Mostly one of the ids the last replies named (a card just listed, a wrestler
      // just hired), else any id seen in this input.
      if (state->ids.empty()) return "1";
      size_t last = state->ids.size() - 1;
      return std::to_string(state->ids[in.In<size_t>(0, in.Byte() < 192 && last > 7 ? 7 : last)]);
    }
    case 3: return std::to_string(in.In<int>(-2, 60));
    case 4: return std::to_string(in.In<int32_t>(INT32_MIN, INT32_MAX));
    case 5: return std::to_string(in.In<int>(0, 20000));
    default: return in.Text(12);
  }
}

// A form for `call`: each of its fields with a value of its kind, now and then one left
// out or an extra one added.
std::string FormFor(const Contract::Call& call, FuzzInput& in) {
  std::string body;
  auto add = [&](const std::string& name, const std::string& value) {
    if (!body.empty()) body += '&';
    body += FormEscape(name) + "=" + FormEscape(value);
  };
  for (const Contract::Arg& arg : call.args) {
    uint8_t how = in.Byte();
    if (how < 8) continue;  // left out
    add(arg.formName, arg.kind == Contract::Kind::Int && how >= 24 ? IntValue(in) : TextValue(in));
    if (how == 255) add(arg.formName, TextValue(in));  // twice
  }
  if (in.Byte() < 8) add(in.Text(16), TextValue(in));
  return body;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  state = new Fuzz();
  state->calls = Contract::LoadCalls();
  state->world = std::make_unique<GameServer::World>(GameServer::WorldOptions{":memory:", state->clock, kWorldSeed});
  state->players.push_back(NewPlayer("Fuzz Alpha", 2));
  state->players.push_back(NewPlayer("Fuzz Beta", 1));
  std::lock_guard<std::mutex> lock(state->world->Lock());
  auto broken = GameServer::BrokenInvariants(state->world->db());
  if (!broken.empty()) Broke("the starting world is broken: " + broken.front());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz& s = *state;
  {
    // Every call of the input commits into this transaction, which is rolled back at
    // the end: the next input finds the world as it was.
    std::lock_guard<std::mutex> lock(s.world->Lock());
    s.world->db().Exec("BEGIN");
    s.world->rng().seed(kWorldSeed);
  }
  s.clock->Set(kStartTime);
  // The players' sessions as they were when the snapshot was taken, plus a slot for
  // sessions opened during this input.
  std::vector<std::string> cookies;
  for (const Player& p : s.players) cookies.push_back(p.cookie);
  cookies.push_back("");
  std::vector<int64_t> idsAtStart = s.ids;

  FuzzInput in(data, size);
  int timeSteps = 0;
  for (int n = 0; n < kMaxCallsPerInput && in.Remaining() > 0; ++n) {
    uint8_t op = in.Byte();
    if (op >= 240) {
      // Time passes, at most twice an input since every card that falls due is drawn
      // and fought: mostly up to an hour (a few cards), now and then up to three days
      // (weeks, offers and a long gap of the calendar). The calendar catches up here
      // rather than quietly inside the next call, so that a failure to draw or run a
      // card is seen.
      if (++timeSteps > kMaxTimeStepsPerInput) continue;
      bool longGap = in.Byte() >= 224;
      s.clock->Advance(in.In<int64_t>(0, longGap ? 3 * 24 * 3600 : 3600));
      std::lock_guard<std::mutex> lock(s.world->Lock());
      try {
        GameServer::CatchUpCalendar(*s.world, s.world->Now());
      } catch (const std::exception& error) {
        Broke(std::string("the calendar could not catch up: ") + error.what());
      }
      continue;
    }
    GameServer::PostedCall call;
    size_t slot = in.In<size_t>(0, cookies.size() + 1);
    if (slot < cookies.size()) {
      call.cookieHeader = cookies[slot];
    } else if (slot == cookies.size()) {
      call.cookieHeader = in.Text(96);
    }  // else no cookie at all
    call.host = op % 32 == 0 ? in.Text(32) : kHost;
    const Contract::Call& known = s.calls[in.In<size_t>(0, s.calls.size() - 1)];
    if (op < 200) {
      call.path = known.path;
      call.body = FormFor(known, in);
    } else {
      // Raw: any path now and then, and a body of raw bytes for the form reader.
      call.path = op < 210 ? in.Text(48) : known.path;
      call.body = in.Text(512);
    }
    GameServer::CallOutput out = Call(call);
    if (!out.setCookie.empty()) cookies[slot < cookies.size() ? slot : cookies.size() - 1] = SessionCookie(out.setCookie);
    HarvestIds(out.body, s.ids);
  }

  {
    std::lock_guard<std::mutex> lock(s.world->Lock());
    auto broken = GameServer::BrokenInvariants(s.world->db());
    if (!broken.empty()) {
      std::string all;
      for (const auto& line : broken) all += "\n  " + line;
      Broke("the world's invariants broke:" + all);
    }
    if (!s.world->db().InTransaction()) Broke("the input's transaction was ended by a call");
    s.world->db().Exec("ROLLBACK");
  }
  s.ids = std::move(idsAtStart);
  return 0;
}
