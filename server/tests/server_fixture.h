#pragma once
// A seeded world served on 127.0.0.1 with a pinned clock and fixed randomness, and
// players that talk to it over HTTP with their own session cookie.
#include <gtest/gtest.h>
#include <httplib.h>
#include <simdjson.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameserver/clock.h"
#include "gameserver/embedded_server.h"
#include "gameserver/game/accounts.h"
#include "gameserver/game/calendar_catch_up.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/game/show_calendar.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"
#include "gameserver/world.h"

namespace ServerTest {

using Fields = std::vector<std::pair<std::string, std::string>>;

// One parsed reply; `root` stays valid as long as the Reply lives.
struct Reply {
  int http = 0;
  std::string body;
  std::string setCookie;
  std::unique_ptr<simdjson::dom::parser> parser = std::make_unique<simdjson::dom::parser>();
  simdjson::dom::element root;
  bool parsed = false;

  int64_t Status() const {
    int64_t s = -999;
    if (parsed && root["status"].get_int64().get(s) != simdjson::SUCCESS) s = -999;
    return s;
  }
  std::string Message() const {
    std::string_view m;
    if (parsed && root["message"].get_string().get(m) == simdjson::SUCCESS) return std::string(m);
    return "";
  }
  // The member, or an empty object (and a test failure) when it is missing, so a
  // test reading a reply that never came fails instead of crashing.
  simdjson::dom::element operator[](const char* key) const {
    simdjson::dom::element e;
    if (root[key].get(e) == simdjson::SUCCESS) return e;
    ADD_FAILURE() << "no member " << key << " in reply: " << body;
    return EmptyObject();
  }
  static simdjson::dom::element EmptyObject() { return Empties()["object"].value_unsafe(); }
  static simdjson::dom::array EmptyArray() { return Empties()["array"].get_array().value_unsafe(); }
  static simdjson::dom::element Empties() {
    static simdjson::dom::parser parser;
    static const simdjson::dom::element empties =
        parser.parse(std::string_view(R"({"object": {}, "array": []})")).value_unsafe();
    return empties;
  }
  bool Has(const char* key) const {
    simdjson::dom::element e;
    return parsed && root[key].get(e) == simdjson::SUCCESS && !e.is_null();
  }
};

// A value looked up in a reply, or an empty object (and a test failure) when the
// lookup failed, so that a missing member fails the test instead of crashing it.
inline simdjson::dom::element Get(simdjson::simdjson_result<simdjson::dom::element> e) {
  simdjson::dom::element v;
  if (e.get(v) == simdjson::SUCCESS) return v;
  ADD_FAILURE() << "no such value in the reply (" << simdjson::error_message(e.error()) << ")";
  return Reply::EmptyObject();
}

inline simdjson::simdjson_result<simdjson::dom::element> Found(simdjson::dom::element e) {
  return simdjson::simdjson_result<simdjson::dom::element>(std::move(e));
}

// The elements of an array member (none when it is missing or not an array).
inline simdjson::dom::array Items(simdjson::simdjson_result<simdjson::dom::element> e, const char* key) {
  simdjson::dom::array items = Reply::EmptyArray();
  if (Get(e)[key].get_array().get(items) != simdjson::SUCCESS) ADD_FAILURE() << "no array at " << key;
  return items;
}

inline int64_t Int(simdjson::simdjson_result<simdjson::dom::element> e, const char* key) {
  int64_t v = 0;
  if (Get(e)[key].get_int64().get(v) != simdjson::SUCCESS) ADD_FAILURE() << "no whole number at " << key;
  return v;
}
inline std::string Text(simdjson::simdjson_result<simdjson::dom::element> e, const char* key) {
  std::string_view v;
  if (Get(e)[key].get_string().get(v) != simdjson::SUCCESS) ADD_FAILURE() << "no text at " << key;
  return std::string(v);
}

inline simdjson::dom::array Items(simdjson::dom::element e, const char* key) { return Items(Found(e), key); }
inline int64_t Int(simdjson::dom::element e, const char* key) { return Int(Found(e), key); }
inline std::string Text(simdjson::dom::element e, const char* key) { return Text(Found(e), key); }

class Player {
 public:
  Player(int port, std::string name) : client_("127.0.0.1", port), name_(std::move(name)) {
    // A fresh connection per call, so that no idle connection is left for a
    // restart to wait out.
    client_.set_keep_alive(false);
    client_.set_tcp_nodelay(true);
    client_.set_connection_timeout(5, 0);
    client_.set_read_timeout(10, 0);
  }

  Reply Post(const std::string& path, const Fields& fields = {}) {
    httplib::Params params;
    for (const auto& [k, v] : fields) params.emplace(k, v);
    httplib::Headers headers;
    if (!cookie_.empty()) headers.emplace("Cookie", cookie_);
    // A body made of the fields in the order given, as the client's forms are.
    std::string body;
    for (const auto& [k, v] : fields) {
      if (!body.empty()) body += '&';
      body += httplib::detail::encode_query_param(k) + "=" + httplib::detail::encode_query_param(v);
    }
    auto res = client_.Post(path, headers, body, "application/x-www-form-urlencoded");
    Reply r;
    r.root = Reply::EmptyObject();
    if (!res) return r;
    r.http = res->status;
    r.body = res->body;
    r.setCookie = res->get_header_value("Set-Cookie");
    if (!r.setCookie.empty()) cookie_ = r.setCookie.substr(0, r.setCookie.find(';'));
    r.parsed = r.parser->parse(r.body).get(r.root) == simdjson::SUCCESS;
    if (!r.parsed) r.root = Reply::EmptyObject();
    return r;
  }

  // Registers this player's roster name; keeps the session cookie and the token.
  Reply Register() {
    Reply r = Post("/api/session/getNewToken", {{"name", name_}, {"appVersion", "0.1.0"}, {"platform", "android"}});
    EXPECT_EQ(r.Status(), 0) << r.body;
    if (r.Status() == 0) {
      id_ = Int(r["user"], "id");
      token_ = Text(r["user"], "token");
    }
    return r;
  }
  Reply Login() {
    return Post("/api/session/loginWithToken", {{"token", token_}, {"appVersion", "0.1.0"}, {"platform", "android"}});
  }

  int64_t Balance() {
    Reply r = Post("/api/user/getCurrentBalance");
    return Int(r["user"]["current_balance"], "new_balance");
  }
  // Hires the first open offer and returns the new wrestler's id (0 on refusal).
  int64_t HireFirstOffer(Reply* hireReply = nullptr);
  // Hires and names a wrestler.
  int64_t HireNamed(const std::string& name);

  void ForgetCookie() { cookie_.clear(); }
  void SetCookie(const std::string& c) { cookie_ = c; }
  const std::string& cookie() const { return cookie_; }
  int64_t id() const { return id_; }
  const std::string& token() const { return token_; }
  const std::string& name() const { return name_; }

 private:
  httplib::Client client_;
  std::string name_;
  std::string cookie_;
  std::string token_;
  int64_t id_ = 0;
};

inline int64_t Player::HireFirstOffer(Reply* hireReply) {
  Reply offers = Post("/api/wrestler/getWrestlerOffers");
  simdjson::dom::array list;
  if (!offers.parsed || offers.root["offers"].get_array().get(list) != simdjson::SUCCESS || list.size() == 0) return 0;
  int64_t offerId = Int(list.at(0), "id");
  Reply r = Post("/api/wrestler/hireWrestler", {{"wrestler_offer_id", std::to_string(offerId)}});
  int64_t id = r.Status() == 0 ? Int(r["userWrestler"], "id") : 0;
  if (hireReply) *hireReply = std::move(r);
  return id;
}

inline int64_t Player::HireNamed(const std::string& name) {
  int64_t id = HireFirstOffer();
  if (!id) return 0;
  Reply r = Post("/api/wrestler/nameWrestler", {{"wrestler_id", std::to_string(id)}, {"name", name}});
  EXPECT_EQ(r.Status(), 0) << r.body;
  return id;
}

// 2030-03-04 10:00:00 UTC: the world is seeded at this time, so the calendar starts at
// that day's midnight.
inline constexpr int64_t kPinnedNow = 1898848800;

class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rv-server-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    clock_ = std::make_shared<GameServer::ManualClock>(startTime_);
    StartServer();
  }
  void TearDown() override {
    server_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void StartServer() {
    GameServer::EmbeddedServerOptions options;
    options.dbPath = DbPath();
    options.clock = clock_;
    options.rngSeed = rngSeed_;
    // The tests move the calendar themselves (calls and AdvanceTo), never a timer.
    options.calendarTick = std::chrono::milliseconds(0);
    server_ = GameServer::EmbeddedServer::Start(options);
  }
  void RestartServer() {
    server_.reset();
    StartServer();
  }
  std::string DbPath() const { return dir_ + "/world.db"; }
  int Port() const { return server_->Port(); }
  std::unique_ptr<Player> NewPlayer(const std::string& name) { return std::make_unique<Player>(Port(), name); }
  std::unique_ptr<Player> Registered(const std::string& name) {
    auto p = NewPlayer(name);
    p->Register();
    return p;
  }

  // Test-only changes made straight to the world, under its lock.
  template <typename F>
  auto WithWorld(F&& f) {
    std::lock_guard<std::mutex> lock(server_->world().Lock());
    return f(server_->world().db());
  }
  void GiveCoins(int64_t userId, int64_t amount) {
    WithWorld([&](GameServer::Db& db) {
      GameServer::MoveCoins(db, clock_->Now(), userId, amount, GameServer::Catalogue::kCoinsPurse);
      return 0;
    });
  }
  int64_t CountRows(const std::string& sql, int64_t arg) {
    return WithWorld([&](GameServer::Db& db) { return db.ScalarInt(0, sql, arg); });
  }

  // Moves the world's clock to `t` and lets the show calendar catch up.
  GameServer::CatchUpReport AdvanceTo(int64_t t) {
    clock_->Set(t);
    return server_->RunDue(t);
  }
  // A fresh world of its own seed, first started at the pinned time.
  void FreshWorld(uint64_t seed) {
    server_.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(DbPath() + suffix);
    clock_->Set(kPinnedNow);
    rngSeed_ = seed;
    StartServer();
  }
  // The last slot of `week` in the first season: where that week's big show runs.
  int64_t BigShowTime(int week) {
    int64_t beginning = WithWorld([](GameServer::Db& db) { return db.ScalarInt(0, "SELECT beginning FROM world_meta"); });
    return beginning + int64_t(week) * GameServer::Rules::kWeekHours * 3600 - GameServer::ShowCalendar::SlotSeconds();
  }
  // Jumps to an hour before the big show of `week` and then runs it; returns its card.
  int64_t PlayBigShow(int week) {
    int64_t at = BigShowTime(week);
    if (clock_->Now() < at - 3600) AdvanceTo(at - 3600);
    AdvanceTo(at);
    int64_t card = CountRows("SELECT id FROM show_cards WHERE show_date = ?", at);
    EXPECT_EQ(CountRows("SELECT run FROM show_cards WHERE id = ?", card), 2) << "week " << week;
    return card;
  }
  int64_t TitleMatchOf(int64_t card) {
    return CountRows("SELECT id FROM matches WHERE championship > 0 AND show_card_id = ?", card);
  }
  int64_t WinnerOf(int64_t match) {
    return CountRows("SELECT wrestler_id FROM match_entries WHERE winner = 1 AND match_id = ?", match);
  }
  struct CardTimes {
    int64_t show = 0, draw = 0;
    int showId = 0;
  };
  CardTimes TimesOf(int64_t cardId) {
    return WithWorld([&](GameServer::Db& db) {
      CardTimes t;
      auto q = db.Run("SELECT show_date, draw_date, show_id FROM show_cards WHERE id = ?", cardId);
      if (q.Next()) t = {q.Int(0), q.Int(1), static_cast<int>(q.Int(2))};
      return t;
    });
  }
  // The first card open for entry whose show asks for a fee (1) or not (0).
  int64_t OpenCard(Player& p, int asksFee) {
    Reply r = p.Post("/api/show/getShowsToEnter");
    for (auto card : Items(r.root, "show_cards"))
      if (Int(card["show"], "entry_fee") == asksFee) return Int(card, "id");
    ADD_FAILURE() << "no open card with entry_fee " << asksFee << ": " << r.body.substr(0, 400);
    return 0;
  }
  Reply Enter(Player& p, int64_t wrestlerId, int64_t cardId, int64_t fee = 0) {
    return p.Post("/api/show/enterShow", {{"wrestler_id", std::to_string(wrestlerId)},
                                          {"show_card_id", std::to_string(cardId)},
                                          {"entry_fee", std::to_string(fee)}});
  }

  std::string dir_;
  int64_t startTime_ = kPinnedNow;  // when the world is first started
  uint64_t rngSeed_ = 42;
  std::shared_ptr<GameServer::ManualClock> clock_;
  std::unique_ptr<GameServer::EmbeddedServer> server_;
};

}  // namespace ServerTest
