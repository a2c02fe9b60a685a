// Every match a world fights, as the server's replay reply carries it (its match with full
// entrants and script, its slot and its move cards), reads back through the client's
// models and keeps every rule of its script: a fresh world's history and a game week of
// cards, under every win condition and match size the shows hold, with computer-run
// wrestlers' decks and players' wrestlers that hold no cards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>

#include "gameserver/clock.h"
#include "gameserver/game/calendar_catch_up.h"
#include "gameserver/game/wrestler_factory.h"
#include "gameserver/store/db.h"
#include "gameserver/world.h"
#include "gameserver/views/show_view.h"
#include "models/match.h"
#include "models/show.h"
#include "script_check.h"

namespace {

TEST(ServerReplays, EveryFoughtMatchOfAWorldReadsBackThroughTheClientModelsAndKeepsTheRules) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("rv-replays-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const int64_t start = 1898848800;  // 2030-03-04 10:00:00 UTC
  auto clock = std::make_shared<GameServer::ManualClock>(start);
  GameServer::World world(GameServer::WorldOptions{(dir / "world.db").string(), clock, 11});
  std::lock_guard<std::mutex> lock(world.Lock());
  // A player's wrestlers hold no cards yet: each enters one of the first cards and fights
  // with the catalogue's moves of its style.
  GameServer::CatchUpCalendar(world, start);
  world.db().Do("INSERT INTO users (name, created_at, updated_at) VALUES ('Empty Decks', ?, ?)", start, start);
  const int64_t player = world.db().LastInsertId();
  std::vector<int64_t> cards;
  {
    auto q = world.db().Run("SELECT id FROM show_cards WHERE drawn = 0 ORDER BY show_date LIMIT 5");
    while (q.Next()) cards.push_back(q.Int(0));
  }
  std::mt19937_64 rng(3);
  std::set<int64_t> deckless;
  for (int64_t card : cards) {
    GameServer::NewWrestler w = GameServer::RollWrestler(rng);
    w.userId = player;
    w.name = "Deckless " + std::to_string(card);
    w.named = true;
    int64_t id = GameServer::InsertWrestler(world.db(), w, start);
    deckless.insert(id);
    world.db().Do("INSERT INTO show_entries (show_card_id, wrestler_id, user_id, entry_fee, created_at) "
                  "VALUES (?, ?, ?, 0, ?)",
                  card, id, player, start);
  }
  // A game week of cards, each at its own time.
  for (int64_t t = start; t <= start + 12 * 3600; t += 60) GameServer::CatchUpCalendar(world, t);

  std::vector<int64_t> matches;
  {
    auto q = world.db().Run("SELECT id FROM matches WHERE completed = 1 ORDER BY id");
    while (q.Next()) matches.push_back(q.Int(0));
  }
  ASSERT_GT(matches.size(), 100u);
  EXPECT_EQ(world.db().ScalarInt(0, "SELECT COUNT(*) FROM match_entries e JOIN matches m ON m.id = e.match_id "
                                    "WHERE m.completed = 1 AND e.wrestler_id IN (SELECT id FROM wrestlers WHERE user_id = ?)",
                                 player),
            static_cast<int64_t>(deckless.size()))
      << "every deckless wrestler fought";
  std::set<std::pair<int, size_t>> kinds;  // win condition, entrants
  for (int64_t id : matches) {
    SCOPED_TRACE("match " + std::to_string(id));
    std::string why;
    auto replay = SimCheck::ReadReplay(GameServer::MatchReplayJson(world.db(), id, 1).Dump(), why);
    ASSERT_NE(replay, nullptr) << why;
    EXPECT_EQ(SimCheck::FirstBrokenRule(*replay), "");
    ASSERT_NE(replay->match->type, nullptr);
    ASSERT_NE(replay->match->showCard, nullptr);
    ASSERT_NE(replay->match->showCard->show, nullptr);
    kinds.insert({replay->showMatchType->winCondition, replay->match->entries->size()});
  }
  // The weekly shows hold every win condition, and matches of two to six.
  std::set<int> conditions;
  std::set<size_t> sizes;
  for (auto [condition, size] : kinds) {
    conditions.insert(condition);
    sizes.insert(size);
  }
  EXPECT_EQ(conditions, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(sizes, (std::set<size_t>{2, 3, 4, 6}));
  std::filesystem::remove_all(dir);
}

}  // namespace
