// The world a server starts with: catalogues within the client's picture counts, gear
// that every avatar family test places exactly once, looks that match styles, titles with
// champions and histories, and a schema that migrates forward and seeds only once.
#include <array>
#include <set>
#include <string_view>

#include "gameserver/store/schema.h"
#include "gameserver/world.h"
#include "server_fixture.h"
#include "shared/picture_counts.h"

namespace ServerTest {
namespace {

// The avatar's family tests, each on its own, in its order; the family a test places the
// piece in: 2 powerhouse, 1 high-flyer, 3 brawler, 4 technical.
const std::array<std::pair<std::string_view, int>, 6> kFamilyTests = {
    {{"Avalanche", 2}, {"Cecil", 2}, {"P-", 2}, {"HF-", 1}, {"B-", 3}, {"T-", 4}}};

// Most tests query the freshly seeded tables directly under the world's lock, often by counting
// the rows that break a rule and expecting zero. The last three deal with opening a world: a
// restart on the same file, a file with a newer schema version, and a second world seeded beside
// the first. Each test gets its own directory and server from the fixture, so one that stops the
// server or alters the file cannot disturb the others.
class SeededWorld : public ServerFixture {};

TEST_F(SeededWorld, MoveCatalogueFillsThePicturesExactly) {
  WithWorld([](GameServer::Db& db) {
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM move_cards"), PictureCounts::kMoves);
    EXPECT_EQ(db.ScalarInt(0, "SELECT MIN(id) FROM move_cards"), 1);
    // Together with the count and the lowest id, this leaves no gaps: distinct ids from 1 to N, N
    // of them, must be every number in between.
    EXPECT_EQ(db.ScalarInt(0, "SELECT MAX(id) FROM move_cards"), PictureCounts::kMoves);
    // Each of the four styles needs at least three moves of type 1 and one of type 2, so adding a
    // style means adding moves of both types.
    for (int style = 1; style <= 4; ++style) {
      EXPECT_GE(db.ScalarInt(0, "SELECT COUNT(*) FROM move_cards WHERE wrestler_type_id = ? AND move_card_type_id = 1",
                             style),
                3)
          << style;
      EXPECT_GE(db.ScalarInt(0, "SELECT COUNT(*) FROM move_cards WHERE wrestler_type_id = ? AND move_card_type_id = 2",
                             style),
                1)
          << style;
    }
    // Damage must be at least 1 and its range must not be reversed; 5 to 5 is allowed, 5 to 4 is
    // not.
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM move_cards WHERE min_damage < 1 OR max_damage < min_damage"), 0);
    return 0;
  });
}

TEST_F(SeededWorld, EveryGearKeyPassesExactlyOneFamilyTestOfItsOwnStyle) {
  WithWorld([](GameServer::Db& db) {
    auto q = db.Run("SELECT key_name, wrestler_type_id FROM gears");
    int pieces = 0;
    while (q.Next()) {
      ++pieces;
      std::string key = q.Text(0);
      int passed = 0, family = 0;
      // Runs through all the tests without stopping at the first hit, because a second hit is the
      // error being looked for. A key holding both "Avalanche" and "B-" would count 2 and fail,
      // while "HF-" alone counts 1 and gives family 1.
      for (const auto& [needle, fam] : kFamilyTests)
        if (key.find(needle) != std::string::npos) {
          ++passed;
          family = fam;
        }
      EXPECT_EQ(passed, 1) << key;
      EXPECT_EQ(family, q.Int(1)) << key;
    }
    // Guards against an empty or nearly empty table, for which the loop above would pass without
    // checking much.
    EXPECT_GE(pieces, 8);
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM gear_packs"), 5);
    // Counts packs with no gear in them.
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM gear_packs p WHERE NOT EXISTS "
                              "(SELECT 1 FROM gear_pack_gears g WHERE g.gear_pack_id = p.id)"),
              0);
    return 0;
  });
}

TEST_F(SeededWorld, WrestlersLookTheirStyleAndStayWithinThePictures) {
  WithWorld([](GameServer::Db& db) {
    EXPECT_GE(db.ScalarInt(0, "SELECT COUNT(*) FROM wrestlers WHERE retired = 0"), 200);
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM wrestlers WHERE head_id < 1 OR head_id > ?", PictureCounts::kHeads),
              0);
    // Body and gear must each carry the wrestler's own style; a mismatch in either one counts.
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM wrestlers w JOIN bodies b ON b.id = w.body_id "
                              "JOIN gears g ON g.id = w.gear_id WHERE b.wrestler_type_id <> w.wrestler_type_id "
                              "OR g.wrestler_type_id <> w.wrestler_type_id"),
              0);
    // No skill may start above the wrestler's own ceiling for it.
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM wrestlers WHERE highflying > max_highflying OR "
                              "powerhouse > max_powerhouse OR brawling > max_brawling OR technical > max_technical "
                              "OR max_highflying > 100 OR popularity > 100 OR career_damage > 100"),
              0);
    // Names that differ only in case count as duplicates. Wrestlers not yet named are left out of
    // the check.
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM (SELECT name FROM wrestlers WHERE named = 1 "
                              "GROUP BY name COLLATE NOCASE HAVING COUNT(*) > 1)"),
              0);
    EXPECT_GE(db.ScalarInt(0, "SELECT COUNT(*) FROM wrestlers WHERE is_trainer = 1 AND is_public = 1"), 10);
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM shows WHERE id > ? OR show_bg_id < 1 OR show_bg_id > ?",
                           PictureCounts::kShows, PictureCounts::kRingBackgrounds),
              0);
    // Counting distinct shows means several match types for one show add only 1, so the total is
    // reached only when enough different shows have one.
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(DISTINCT show_id) FROM show_match_types"), PictureCounts::kShows);
    EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM match_types WHERE gimmick_match_type_id = 2"), 1);
    return 0;
  });
}

TEST_F(SeededWorld, BothTitlesHaveAChampionAHistoryAndTheWorldTitleAContender) {
  WithWorld([](GameServer::Db& db) {
    for (int title : {1, 2}) {
      // A reign without an end date is the current one, and a title must have exactly one.
      EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM championship_history WHERE championship_id = ? AND end_date IS NULL",
                             title),
                1);
      // The current reign is included, so at least two earlier ones must be on record.
      EXPECT_GE(db.ScalarInt(0, "SELECT COUNT(*) FROM championship_history WHERE championship_id = ?", title), 3);
      // Repeats the count through the wrestler table, so a champion who is missing there or
      // retired would bring it down to 0.
      EXPECT_EQ(db.ScalarInt(0, "SELECT COUNT(*) FROM championship_history h JOIN wrestlers w ON w.id = h.wrestler_id "
                                "WHERE h.championship_id = ? AND h.end_date IS NULL AND w.retired = 0",
                             title),
                1);
    }
    EXPECT_GT(db.ScalarInt(0, "SELECT contender_wrestler_id FROM championships WHERE id = 1"), 0);
    return 0;
  });
}

TEST_F(SeededWorld, ReopeningMigratesNothingAndSeedsNothingTwice) {
  // The condition on 0 is there because CountRows always binds one argument.
  int64_t users = CountRows("SELECT COUNT(*) FROM users WHERE id > ?", 0);
  int64_t wrestlers = CountRows("SELECT COUNT(*) FROM wrestlers WHERE id > ?", 0);
  // Stops the server before starting it on the same database file, so the second start finds a
  // world that is already seeded.
  RestartServer();
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM users WHERE id > ?", 0), users);
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM wrestlers WHERE id > ?", 0), wrestlers);
  EXPECT_EQ(WithWorld([](GameServer::Db& db) { return db.UserVersion(); }), GameServer::LatestSchemaVersion());
}

TEST_F(SeededWorld, ADatabaseFromANewerServerIsNotTouched) {
  // The running server is shut down first, so that it no longer uses the file when the version is
  // changed.
  server_.reset();
  {
    GameServer::Db db(DbPath());
    // One above the newest version this build knows. The enclosing block closes the database
    // before the server tries to open it.
    db.SetUserVersion(GameServer::LatestSchemaVersion() + 1);
  }
  // The exception leaves the fixture without a server, which TearDown copes with because resetting
  // an empty pointer does nothing.
  EXPECT_THROW(StartServer(), GameServer::DbError);
}

TEST_F(SeededWorld, ASeededWorldIsTheSameEveryTime) {
  auto names = [](GameServer::Db& db) {
    std::vector<std::string> out;
    // Ordering by id makes the two lists comparable position by position; the first twenty names
    // stand for the whole.
    auto q = db.Run("SELECT name FROM wrestlers ORDER BY id LIMIT 20");
    while (q.Next()) out.push_back(q.Text(0));
    return out;
  };
  auto first = WithWorld(names);
  std::string other = dir_ + "/other.db";
  // A separate file in the same temporary directory, so this world is seeded from scratch, at the
  // same pinned time, and removed with the rest.
  GameServer::World second(GameServer::WorldOptions{other, clock_, 7});
  // This world is opened without the fixture, so its lock is taken by hand. Declared after the
  // world, the lock is released before the world is destroyed.
  std::lock_guard<std::mutex> lock(second.Lock());
  EXPECT_EQ(names(second.db()), first);
}

}  // namespace
}  // namespace ServerTest
