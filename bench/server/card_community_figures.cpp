// Figures of the card, gear, community and standings calls, each answered the way the
// HTTP server answers it (the Host check, the form, the dispatch with its calendar
// catch-up and transaction), in a world that has played a game week (run by hand;
// prints, asserts nothing):
//   - a collection of the starter set and four packs, a full deck, the gear list;
//   - buying a pack (a write: coins, five cards);
//   - the community overview, a title history, both standings.
//
//   bench_card_community_figures
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "gameserver/clock.h"
#include "gameserver/game/accounts.h"
#include "gameserver/game/calendar_catch_up.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/http/posted_call.h"
#include "gameserver/http/router.h"
#include "gameserver/store/db.h"
#include "gameserver/world.h"

namespace {

using Steady = std::chrono::steady_clock;

double UsSince(Steady::time_point t0) { return std::chrono::duration<double, std::micro>(Steady::now() - t0).count(); }

struct Bench {
  explicit Bench(GameServer::World& w) : world(w) {}
  GameServer::World& world;
  GameServer::Router router = GameServer::BuildRouter();
  std::string cookie;

  GameServer::CallOutput Call(const std::string& path, const std::string& body = "") {
    return GameServer::AnswerPost(world, router, {path, "127.0.0.1:1", body, cookie});
  }
  // Prints the mean time and reply size of `runs` calls; fails loudly on a refusal.
  void Figure(const char* what, const std::string& path, const std::string& body, int runs) {
    size_t bytes = 0;
    auto t0 = Steady::now();
    for (int i = 0; i < runs; ++i) {
      GameServer::CallOutput out = Call(path, body);
      if (out.body.find("\"status\":0") == std::string::npos) {
        std::printf("%s refused: %s\n", what, out.body.substr(0, 200).c_str());
        return;
      }
      bytes += out.body.size();
    }
    std::printf("%-44s %8.1f us  %7zu bytes\n", what, UsSince(t0) / runs, bytes / runs);
  }
  int64_t Scalar(const std::string& sql) {
    std::lock_guard<std::mutex> lock(world.Lock());
    return world.db().ScalarInt(0, sql);
  }
};

}  // namespace

int main() {
  char pattern[] = "/tmp/rv-cards-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::string dir = pattern;
  const int64_t start = 1898848800;  // 2030-03-04 10:00:00 UTC
  auto clock = std::make_shared<GameServer::ManualClock>(start);
  GameServer::World world(GameServer::WorldOptions{dir + "/world.db", clock, 1});
  {
    std::lock_guard<std::mutex> lock(world.Lock());
    for (int64_t t = start; t <= start + 12 * 3600; t += 600) GameServer::CatchUpCalendar(world, t);
  }
  clock->Set(start + 12 * 3600);

  Bench b(world);
  GameServer::CallOutput reg = b.Call("/api/session/getNewToken", "name=Bench+Roster&appVersion=1&platform=a");
  b.cookie = reg.setCookie.substr(0, reg.setCookie.find(';'));
  const int64_t user = b.Scalar("SELECT MAX(id) FROM users");
  {
    std::lock_guard<std::mutex> lock(world.Lock());
    GameServer::MoveCoins(world.db(), clock->Now(), user, 1000000, GameServer::Catalogue::kCoinsPurse);
  }
  b.Call("/api/wrestler/getWrestlerOffers");
  const int64_t offer = b.Scalar("SELECT MAX(id) FROM wrestler_offers");
  b.Call("/api/wrestler/hireWrestler", "wrestler_offer_id=" + std::to_string(offer));
  const std::string wrestler = std::to_string(b.Scalar("SELECT MAX(id) FROM wrestlers WHERE user_id IS NOT NULL"));
  for (int i = 0; i < 4; ++i) b.Call("/api/movecard/buyMoveCardPack");
  // A full deck of the regular cards, in the order they came.
  {
    std::vector<int64_t> regulars;
    {
      std::lock_guard<std::mutex> lock(world.Lock());
      auto q = world.db().Run("SELECT c.id FROM user_move_cards c JOIN move_cards m ON m.id = c.move_card_id "
                              "WHERE c.user_id = ? AND m.move_card_type_id = 1 ORDER BY c.id LIMIT 15",
                              user);
      while (q.Next()) regulars.push_back(q.Int(0));
    }
    for (int64_t card : regulars)
      b.Call("/api/movecard/assignMoveCard", "wrestler_id=" + wrestler + "&user_move_card_id=" + std::to_string(card));
  }
  std::printf("cards held: %lld, in the deck: %lld; season records: %lld players, %lld wrestlers\n",
              (long long)b.Scalar("SELECT COUNT(*) FROM user_move_cards WHERE user_id = " + std::to_string(user)),
              (long long)b.Scalar("SELECT COUNT(*) FROM wrestler_move_cards WHERE wrestler_id = " + wrestler),
              (long long)b.Scalar("SELECT COUNT(*) FROM user_season_stats"),
              (long long)b.Scalar("SELECT COUNT(*) FROM wrestler_season_stats"));

  const int runs = 300;
  b.Figure("the collection (getUserMoveCards)", "/api/movecard/getUserMoveCards", "", runs);
  b.Figure("a full deck (getWrestlerMoveCards)", "/api/movecard/getWrestlerMoveCards", "wrestler_id=" + wrestler, runs);
  b.Figure("the gear list (getMyGear)", "/api/gear/getMyGear", "wrestler_id=" + wrestler, runs);
  b.Figure("the gear packs (getGearPacks)", "/api/gear/getGearPacks", "", runs);
  b.Figure("a pack bought (buyMoveCardPack)", "/api/movecard/buyMoveCardPack", "", runs);
  b.Figure("the overview (getCommunityOverview)", "/api/community/getCommunityOverview", "", runs);
  b.Figure("the world title (getWorldChampionshipHistory)", "/api/community/getWorldChampionshipHistory", "", runs);
  b.Figure("top players by wins (getTopUsers)", "/api/standings/getTopUsers", "filter=wins", runs);
  b.Figure("top wrestlers by earnings (getTopWrestlers)", "/api/standings/getTopWrestlers", "filter=earnings", runs);

  std::filesystem::remove_all(dir);
  return 0;
}
