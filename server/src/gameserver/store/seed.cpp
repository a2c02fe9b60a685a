/*
 * Fills an empty database with a starting world and keeps its show tables in step with the
 * catalogue. SeedWorldIfEmpty works in one transaction: catalogue rows first, then the computer
 * rosters, whose active wrestler ids are handed on to the title seeding. One generator with a
 * fixed seed is passed by reference through these steps, so the order and number of draws are part
 * of the result. SyncShowCatalogue serves the first seeding as well as later calls, so it has to
 * cope with rows that are already stored.
 */
#include "gameserver/store/seed.h"

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "gameserver/game/catalogue.h"
#include "gameserver/game/wrestler_factory.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"

namespace GameServer {

namespace {

const char* kRosterNames[] = {"Iron Circuit",  "Neon Rebellion", "Harbor Brawlers", "Crimson Tide Pro",
                              "Northside Kings", "Velvet Hammers", "Thunder Alley",  "Copper Crown",
                              "Midnight Riot", "Granite Union",  "Sky High Society", "Old Mill Grapplers"};
// SeedComputerRosters indexes the names by roster number up to kComputerRosters, so a shorter list
// would be read past its end.
static_assert(sizeof(kRosterNames) / sizeof(kRosterNames[0]) == Rules::kComputerRosters);

// Names are drawn by position, so adding, removing or reordering entries here or in kLastNames
// changes the wrestlers of a fresh world.
const char* kFirstNames[] = {"Rex",   "Vance", "Duke",  "Axel",  "Bruno", "Cole",   "Dex",   "Flint", "Gunner",
                             "Hank",  "Ivan",  "Jax",   "Knox",  "Luca",  "Marco",  "Nash",  "Otis",  "Pike",
                             "Quinn", "Rocco", "Silas", "Tank",  "Ulric", "Vito",   "Wade",  "Xander", "Yuri",
                             "Zeke",  "Brock", "Cruz",  "Dante", "Ezra",  "Felix",  "Gage",  "Hugo",  "Iggy",
                             "Jett",  "Kane",  "Lars",  "Milo",  "Nico",  "Orson",  "Petra", "Roxy",  "Sasha",
                             "Tess",  "Vera",  "Wren"};
const char* kLastNames[] = {"Steel",   "Storm",    "Blaze",    "Hammer",  "Stone",   "Fury",    "Vortex",
                            "Knight",  "Cannon",   "Wolfe",    "Rampage", "Titan",   "Bishop",  "Crusher",
                            "Dagger",  "Falcon",   "Grimm",    "Hawke",   "Ironside", "Jagger", "Kruger",
                            "Lockhart", "Maddox",  "Nightshade", "Onyx",  "Payne",   "Razor",   "Sable",
                            "Thorne",  "Valor",    "Wilder",   "Zane",    "Bronson", "Cobra",   "Drake",
                            "Edge",    "Frost",    "Gauntlet", "Havoc",   "Justice"};

// Draws first and last names until the pair is not yet in `used`, then records it there. The 48
// first and 40 last names give 1920 pairs; the loop would not end once all were taken, so the
// rosters must stay below that in total. A repeat costs extra draws, which shifts what later code
// gets from the generator.
std::string UniqueName(std::mt19937_64& rng, std::set<std::string>& used) {
  const int nf = sizeof(kFirstNames) / sizeof(kFirstNames[0]);
  const int nl = sizeof(kLastNames) / sizeof(kLastNames[0]);
  for (;;) {
    std::string name = std::string(kFirstNames[std::uniform_int_distribution<int>(0, nf - 1)(rng)]) + " " +
                       kLastNames[std::uniform_int_distribution<int>(0, nl - 1)(rng)];
    if (used.insert(name).second) return name;
  }
}

void SeedCatalogues(Db& db) {
  using namespace Catalogue;
  // Ids are catalogue positions counted from 1, here and in the loops below, so entry 0 gets id 1.
  // Moving an entry would change the id that other rows refer to.
  for (size_t i = 0; i < kStyleNames.size(); ++i)
    db.Do("INSERT INTO wrestler_types (id, name) VALUES (?, ?)", int(i) + 1, kStyleNames[i]);
  for (size_t i = 0; i < kBodies.size(); ++i)
    db.Do("INSERT INTO bodies (id, key_name, wrestler_type_id) VALUES (?, ?, ?)", int(i) + 1, kBodies[i].key,
          kBodies[i].style);
  for (size_t i = 0; i < kGear.size(); ++i)
    db.Do("INSERT INTO gears (id, key_name, description, wrestler_type_id) VALUES (?, ?, ?, ?)", int(i) + 1,
          kGear[i].key, kGear[i].description, kGear[i].style);
  for (size_t i = 0; i < kGearPacks.size(); ++i) {
    db.Do("INSERT INTO gear_packs (id, title, description) VALUES (?, ?, ?)", int(i) + 1, kGearPacks[i].title,
          kGearPacks[i].description);
    // A zero in a pack's gear list is an unused place and gets no row.
    for (int gear : kGearPacks[i].gear)
      if (gear) db.Do("INSERT INTO gear_pack_gears (gear_pack_id, gear_id) VALUES (?, ?)", int(i) + 1, gear);
  }
  for (size_t i = 0; i < kMoveKinds.size(); ++i)
    db.Do("INSERT INTO move_card_types (id, name) VALUES (?, ?)", int(i) + 1, kMoveKinds[i]);
  for (size_t i = 0; i < kMoves.size(); ++i) {
    const auto& m = kMoves[i];
    db.Do("INSERT INTO move_cards (id, name, pin, submit, move_card_type_id, min_damage, max_damage, "
          "wrestler_type_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
          int(i) + 1, m.name, m.pin, m.submit, m.kind, m.minDamage, m.maxDamage, m.style);
  }
  for (size_t i = 0; i < kCoinKindNames.size(); ++i)
    db.Do("INSERT INTO coin_transaction_types (id, name) VALUES (?, ?)", int(i) + 1, kCoinKindNames[i]);
  SyncShowCatalogue(db);
}

// Computer-run rosters fill the shows and offer public trainers to new players.
std::vector<int64_t> SeedComputerRosters(Db& db, std::mt19937_64& rng, int64_t now) {
  // Shared by all rosters, so a wrestler's name is unique across the whole seeded world and not
  // just within one roster.
  std::set<std::string> used;
  std::vector<int64_t> active;
  for (int r = 0; r < Rules::kComputerRosters; ++r) {
    db.Do("INSERT INTO users (name, is_computer, created_at, updated_at) VALUES (?, 1, ?, ?)", kRosterNames[r],
          now, now);
    int64_t userId = db.LastInsertId();
    for (int i = 0; i < Rules::kWrestlersPerComputerRoster; ++i) {
      // The second argument cycles through 1, 2, 3, 4 along the roster: i = 3 gives 4 and i = 4
      // gives 1 again.
      NewWrestler w = RollWrestler(rng, i % 4 + 1);
      w.userId = userId;
      w.name = UniqueName(rng, used);
      w.named = true;
      // Veterans: further along than a rookie, with some popularity and wear.
      for (int s = 0; s < 4; ++s)
        w.stats[s] = std::uniform_int_distribution<int>(w.ceilings[s] / 2, w.ceilings[s])(rng);
      w.popularity = std::uniform_int_distribution<int>(5, 80)(rng);
      w.careerDamage = std::uniform_int_distribution<int>(0, 40)(rng);
      // The first wrestlers of each roster become its public trainers. They are retired, which
      // keeps them out of `active` and so out of the titles.
      if (i < Rules::kTrainersPerComputerRoster) {
        w.retired = true;
        w.trainer = true;
        w.isPublic = true;
        w.trainingFee = Rules::kComputerTrainerFee;
      }
      int64_t id = InsertWrestler(db, w, now);
      if (!w.retired) active.push_back(id);
    }
  }
  return active;
}

// Gives both titles three reigns each and the world title a contender. Every pick takes the next
// entry of a shuffled copy of `active`, so no wrestler appears twice. That uses 2 * 3 + 1 = 7
// entries, and `next` is not checked against the size, so `active` must hold at least seven ids.
void SeedTitles(Db& db, std::mt19937_64& rng, const std::vector<int64_t>& active, int64_t now) {
  const int64_t day = 24 * 3600;
  for (int title : {Catalogue::kWorldTitle, Catalogue::kBattleTitle})
    db.Do("INSERT INTO championships (id, name) VALUES (?, ?)", title,
          Catalogue::kTitleNames[static_cast<size_t>(title - 1)]);
  std::vector<int64_t> pool = active;
  std::shuffle(pool.begin(), pool.end(), rng);
  size_t next = 0;
  for (int title : {Catalogue::kWorldTitle, Catalogue::kBattleTitle}) {
    // Two past reigns and the current one, oldest first.
    int64_t start = now - 90 * day;
    for (int reign = 0; reign < 3; ++reign) {
      // Two past reigns last 30 to 70 days together, so with a start 90 days back the current one
      // began 20 to 60 days ago. Raising the upper limit above 45 could put its start in the
      // future.
      int64_t length = std::uniform_int_distribution<int>(15, 35)(rng) * day;
      int defenses = std::uniform_int_distribution<int>(0, 6)(rng);
      // The current reign is stored with no end date. Its drawn length goes unused, but the draw
      // still advances the generator.
      if (reign < 2)
        db.Do("INSERT INTO championship_history (championship_id, wrestler_id, start_date, end_date, defense_total) "
              "VALUES (?, ?, ?, ?, ?)",
              title, pool[next++], start, start + length, defenses);
      else
        db.Do("INSERT INTO championship_history (championship_id, wrestler_id, start_date, end_date, defense_total) "
              "VALUES (?, ?, ?, NULL, ?)",
              title, pool[next++], start, defenses);
      start += length;
    }
  }
  // Only the world title gets a contender, the seventh of the pool, who therefore holds neither
  // title.
  db.Do("UPDATE championships SET contender_wrestler_id = ? WHERE id = ?", pool[next++], Catalogue::kWorldTitle);
}

}  // namespace

// Match types and shows are upserted by id, while slots are matched by show and position. Match
// types and shows that have left the end of the catalogue stay stored; only surplus slots are
// deleted.
void SyncShowCatalogue(Db& db) {
  using namespace Catalogue;
  for (size_t i = 0; i < kMatchTypes.size(); ++i) {
    const auto& t = kMatchTypes[i];
    db.Do("INSERT INTO match_types (id, name, gimmick_match_type_id, purse_multiplier, career_damage_multiplier, "
          "wrestlers) VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET name = excluded.name, "
          "gimmick_match_type_id = excluded.gimmick_match_type_id, purse_multiplier = excluded.purse_multiplier, "
          "career_damage_multiplier = excluded.career_damage_multiplier, wrestlers = excluded.wrestlers",
          int(i) + 1, t.name, t.gimmick, t.purseMultiplier, t.careerDamageMultiplier, t.wrestlers);
  }
  for (size_t i = 0; i < kShows.size(); ++i) {
    const auto& s = kShows[i];
    const int showId = int(i) + 1;
    db.Do("INSERT INTO shows (id, name, show_bg_id, week, times, entry_fee, fee_coins, purse, big_week) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET name = excluded.name, "
          "show_bg_id = excluded.show_bg_id, week = excluded.week, times = excluded.times, "
          "entry_fee = excluded.entry_fee, fee_coins = excluded.fee_coins, purse = excluded.purse, "
          "big_week = excluded.big_week",
          showId, s.name, s.background, s.week, s.times, s.asksFee, s.feeCoins, s.purse, s.bigWeek);
    int position = 0;
    for (const auto& slot : s.slots) {
      // The first slot without a match type ends the show's list, so filled slots must come first
      // in the catalogue.
      if (!slot.matchType) break;
      ++position;
      int elimination = slot.winCondition == kWinOverTheTop ? 1 : 0;
      // Stored matches refer to a slot by its row id, so an existing slot is looked up and updated
      // in place rather than deleted and inserted anew. A result of 0 means that the position has
      // no row yet.
      int64_t id = db.ScalarInt(0, "SELECT id FROM show_match_types WHERE show_id = ? AND position = ?", showId,
                                position);
      if (id)
        db.Do("UPDATE show_match_types SET match_type_id = ?, win_condition = ?, elimination = ?, championship = ?, "
              "stake = ? WHERE id = ?",
              slot.matchType, slot.winCondition, elimination, slot.championship, slot.stake, id);
      else
        db.Do("INSERT INTO show_match_types (show_id, match_type_id, win_condition, elimination, position, "
              "championship, stake) VALUES (?, ?, ?, ?, ?, ?, ?)",
              showId, slot.matchType, slot.winCondition, elimination, position, slot.championship, slot.stake);
    }
    // Slots the show no longer has go, unless a fought match still names them.
    db.Do("DELETE FROM show_match_types WHERE show_id = ? AND position > ? AND NOT EXISTS "
          "(SELECT 1 FROM matches m WHERE m.show_match_type_id = show_match_types.id)",
          showId, position);
  }
}

// The row in world_meta marks the world as seeded. It is written in the same transaction as the
// rest, so the marker and the data are committed together.
void SeedWorldIfEmpty(Db& db, int64_t now) {
  if (db.ScalarInt(0, "SELECT COUNT(*) FROM world_meta") > 0) return;
  Transaction tx(db);
  std::mt19937_64 rng(Rules::kWorldSeed);
  // The calendar starts at the midnight (UTC) before the world's first start.
  const int64_t day = 24 * 3600;
  // The double remainder keeps the time of day within 0 to 86399 even for a negative `now`. For
  // now = 100000 the remainder is 13600 and the beginning 86400; for now = -1 it is 86399 and the
  // beginning -86400.
  int64_t beginning = now - ((now % day) + day) % day;
  db.Do("INSERT INTO world_meta (id, beginning, seeded_at) VALUES (1, ?, ?)", beginning, now);
  SeedCatalogues(db);
  auto active = SeedComputerRosters(db, rng, now);
  SeedTitles(db, rng, active, now);
  tx.Commit();
}

}  // namespace GameServer
