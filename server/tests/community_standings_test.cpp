// The community and the standings: a title won by the challenger at a big show, read back
// through the world title's history (the new reign first, with its match and no end date;
// the old one ended); the overview's coming and recent cards and champions, and a vacant
// title; the standings of the current season by wins or by earnings.
#include <vector>

#include "gameserver/game/catalogue.h"
#include "gameserver/game/titles.h"
#include "gameserver/rules.h"
#include "gameserver/util/time_text.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

namespace Cat = GameServer::Catalogue;

// A world seed whose week-10 title match the challenger wins (the simulation is seeded,
// so it always does; if the simulation changes, pick another with the same outcome).
constexpr uint64_t kChallengerWinsSeed = 1;

// Reads the world's own state so that the tests can compare replies with it, rather than with
// fixed ids. Titles and contender are looked up anew on each call, so a value from before a show
// has to be saved before the show is played.
class CommunityStandings : public ServerFixture {
 protected:
  int64_t Champion(int title) {
    return WithWorld([&](GameServer::Db& db) { return GameServer::CurrentChampion(db, title); });
  }
  int64_t Contender() {
    return WithWorld([&](GameServer::Db& db) { return GameServer::WorldContender(db); });
  }
  // Turns a reply's time text back into a number that can be compared. A text that does not parse
  // records a failure and gives 0, so the test goes on to its other checks. ASSERT_TRUE would not
  // compile here, as it needs a function returning void.
  int64_t Time(const std::string& text) {
    auto t = GameServer::ParseUtc(text);
    EXPECT_TRUE(t.has_value()) << text;
    return t.value_or(0);
  }
};

TEST_F(CommunityStandings, AChallengersTitleWinStartsTheHistoryAndEndsTheOldReign) {
  FreshWorld(kChallengerWinsSeed);
  auto a = Registered("History Readers");
  // Both are taken before the show, because the title match changes the holder and uses up the
  // contender.
  const int64_t champion = Champion(Cat::kWorldTitle), contender = Contender();
  ASSERT_GT(contender, 0);
  Reply before = a->Post("/api/community/getWorldChampionshipHistory");
  ASSERT_EQ(before.Status(), 0) << before.body;
  // The length and the first reign's id are kept to show later that one reign was added in front
  // and the former first one moved to second place.
  const size_t reigns = Items(before.root, "championship_history").size();
  const int64_t oldReign = Int(Items(before.root, "championship_history").at(0), "id");
  EXPECT_EQ(Int(before["contender"], "id"), contender);

  const int64_t card = PlayBigShow(10);
  const int64_t match = TitleMatchOf(card);
  // Everything below describes a win by the challenger, so a different outcome stops the test here
  // with a hint at the seed.
  ASSERT_EQ(WinnerOf(match), contender) << "seed " << kChallengerWinsSeed << " no longer gives the challenger the title";

  Reply after = a->Post("/api/community/getWorldChampionshipHistory");
  ASSERT_EQ(after.Status(), 0) << after.body;
  auto history = Items(after.root, "championship_history");
  // The old reign must stay in the list: a win adds a row and does not overwrite one. The exact
  // size also makes the reads at 0 and 1 valid.
  ASSERT_EQ(history.size(), reigns + 1);
  auto now = history.at(0);
  EXPECT_EQ(Int(now["wrestler"], "id"), contender);
  EXPECT_EQ(Int(now["wrestler"], "is_champion"), Cat::kWorldTitle);
  EXPECT_TRUE(now["wrestler"]["avatar"].is_object());
  EXPECT_EQ(Int(now, "match_id"), match) << "the new reign replays the match that won it";
  EXPECT_EQ(Int(now, "defense_total"), 0);
  EXPECT_EQ(Time(Text(now, "start_date")), BigShowTime(10));
  simdjson::dom::element end;
  // In simdjson, get() returns an error code when the member is missing, so anything but SUCCESS
  // shows that "end_date" was left out.
  EXPECT_NE(now["end_date"].get(end), simdjson::SUCCESS) << "no end date while the reign lasts";
  auto old = history.at(1);
  EXPECT_EQ(Int(old, "id"), oldReign);
  EXPECT_EQ(Int(old["wrestler"], "id"), champion);
  // The old reign ends at the very time the new one starts, so the title has no gap between the
  // two.
  EXPECT_EQ(Time(Text(old, "end_date")), BigShowTime(10));
  // The older reigns follow, newest first.
  for (size_t i = 2; i < history.size(); ++i)
    EXPECT_LE(Time(Text(history.at(i), "start_date")), Time(Text(history.at(i - 1), "start_date")));
  EXPECT_EQ(Int(after["world_champion"], "id"), contender);
  EXPECT_FALSE(after.Has("contender")) << "the contender has had their shot";

  Reply battle = a->Post("/api/community/getBattleChampionHistory");
  ASSERT_EQ(battle.Status(), 0) << battle.body;
  // The battle title's reply is compared with the database too: its champion and the first reign
  // in its history must be the same wrestler.
  EXPECT_EQ(Int(battle["battle_champion"], "id"), Champion(Cat::kBattleTitle));
  EXPECT_EQ(Int(Items(battle.root, "championship_history").at(0)["wrestler"], "id"), Champion(Cat::kBattleTitle));
}

TEST_F(CommunityStandings, TheOverviewShowsComingAndRecentCardsInOrderAndBothChampions) {
  auto a = Registered("Overview Readers");
  // The clock moves on by 7200 seconds so that there are finished cards to list as well as coming
  // ones.
  AdvanceTo(clock_->Now() + 2 * 3600);  // a few cards run
  Reply r = a->Post("/api/community/getCommunityOverview");
  ASSERT_EQ(r.Status(), 0) << r.body;
  auto upcoming = Items(r.root, "upcoming_show_cards");
  auto recent = Items(r.root, "recent_show_cards");
  // Two cards in each list are the least that gives the order checks below a pair to compare.
  ASSERT_GT(upcoming.size(), 1u);
  ASSERT_GT(recent.size(), 1u);
  EXPECT_LE(upcoming.size(), static_cast<size_t>(GameServer::Rules::kOverviewCardsMax));
  EXPECT_LE(recent.size(), static_cast<size_t>(GameServer::Rules::kOverviewCardsMax));
  // Used here to fetch an id rather than a count: the query selects the soonest card that has not
  // run and lies after the present time.
  const int64_t next = CountRows("SELECT id FROM show_cards WHERE run < 2 AND show_date > ? ORDER BY show_date LIMIT 1",
                                 clock_->Now());
  EXPECT_EQ(Int(upcoming.at(0), "id"), next) << "the soonest card first";
  for (size_t i = 0; i < upcoming.size(); ++i) {
    EXPECT_LT(Int(upcoming.at(i), "run"), 2);
    EXPECT_TRUE(upcoming.at(i)["show"].is_object());
    EXPECT_GT(Time(Text(upcoming.at(i), "show_date")), clock_->Now());
    // The first card has no predecessor. From the second on the dates must strictly rise, so two
    // cards with the same date would fail.
    if (i > 0) {
      EXPECT_GT(Time(Text(upcoming.at(i), "show_date")), Time(Text(upcoming.at(i - 1), "show_date")));
    }
  }
  for (size_t i = 0; i < recent.size(); ++i) {
    EXPECT_EQ(Int(recent.at(i), "run"), 2);
    // Recent cards run the other way, from the latest date back to older ones, again without equal
    // dates.
    if (i > 0) {
      EXPECT_LT(Time(Text(recent.at(i), "show_date")), Time(Text(recent.at(i - 1), "show_date")));
    }
  }
  EXPECT_EQ(Int(recent.at(0), "id"), CountRows("SELECT id FROM show_cards WHERE run = ? ORDER BY show_date DESC", 2));
  EXPECT_EQ(Int(r["world_champion"], "id"), Champion(Cat::kWorldTitle));
  EXPECT_EQ(Int(r["world_champion"], "is_champion"), Cat::kWorldTitle);
  EXPECT_EQ(Int(r["battle_champion"], "id"), Champion(Cat::kBattleTitle));

  // A vacant title: no champion member, and its history starts with an ended reign.
  WithWorld([&](GameServer::Db& db) {
    // Ending the running reign directly leaves the battle title without a holder, with no match
    // needed. The world title is untouched, which the next reply also has to show.
    db.Do("UPDATE championship_history SET end_date = ? WHERE championship_id = ? AND end_date IS NULL", clock_->Now(),
          Cat::kBattleTitle);
    return 0;
  });
  Reply vacant = a->Post("/api/community/getCommunityOverview");
  EXPECT_FALSE(vacant.Has("battle_champion"));
  EXPECT_TRUE(vacant.Has("world_champion"));
  Reply battle = a->Post("/api/community/getBattleChampionHistory");
  ASSERT_EQ(battle.Status(), 0) << battle.body;
  EXPECT_FALSE(battle.Has("battle_champion"));
  // With no running reign left, the first item is an ended one, so it must carry an end date as
  // text.
  EXPECT_TRUE(Items(battle.root, "championship_history").at(0)["end_date"].is_string());
}

TEST_F(CommunityStandings, StandingsRankTheSeasonByWinsOrByEarnings) {
  auto a = Registered("Ranked Roster");
  // Records of this season written straight in: wins and earnings rank differently.
  struct Row {
    const char* roster;
    int wins, earnings;
  };
  // The two rankings differ on purpose. By wins 9, 5, 2 the order is rows 0, 2, 1; by earnings
  // 90000, 5000, 100 it is rows 1, 2, 0. A filter that was ignored would fail one of the cases.
  const std::vector<Row> rows = {{"Most Wins", 9, 100}, {"Most Coins", 2, 90000}, {"Middle Road", 5, 5000}};
  std::vector<int64_t> users, wrestlers;
  std::vector<std::string> owners;  // of the wrestlers, computer-run rosters
  const int season = WithWorld([&](GameServer::Db& db) {
    const int season = server_->world().calendar().Season(clock_->Now());
    // The existing records are removed so that the lists hold just the rows written below and
    // their exact length can be checked.
    db.Do("DELETE FROM user_season_stats");
    db.Do("DELETE FROM wrestler_season_stats");
    for (const Row& row : rows) {
      db.Do("INSERT INTO users (name, created_at, updated_at) VALUES (?, 0, 0)", row.roster);
      // Read right after the insert, before the inserts into the statistics tables replace the
      // last id.
      users.push_back(db.LastInsertId());
      // A wrestler of another computer-run roster for each row.
      auto w = db.Run("SELECT w.id, u.name FROM wrestlers w JOIN users u ON u.id = w.user_id WHERE u.id = ? "
                      "AND w.retired = 0 ORDER BY w.id LIMIT 1",
                      static_cast<int64_t>(wrestlers.size() + 1));
      // The owner's id is the number of wrestlers found so far plus one, so the three rows look at
      // users 1, 2 and 3. If one has no active wrestler, the lambda leaves early and the size
      // check after it stops the test.
      if (!w.Next()) return 0;
      const int64_t wrestler = w.Int(0);
      wrestlers.push_back(wrestler);
      // The wrestler stays with its own roster and does not move to the user just inserted, so the
      // expected owner's name is kept separately.
      owners.push_back(w.Text(1));
      for (int s : {season, season - 1}) {
        // Row 0 gets 9 wins this season and 1009 in the last one. If both seasons were listed
        // there would be six records instead of three.
        const int bump = s == season ? 0 : 1000;  // last season's records must not count
        db.Do("INSERT INTO user_season_stats (user_id, season, matches, wins, loss, earnings) VALUES (?, ?, ?, ?, 0, ?)",
              users.back(), s, row.wins + bump, row.wins + bump, row.earnings + bump);
        db.Do("INSERT INTO wrestler_season_stats (wrestler_id, season, matches, wins, loss, earnings) "
              "VALUES (?, ?, ?, ?, 0, ?)",
              wrestler, s, row.wins + bump, row.wins + bump, row.earnings + bump);
      }
    }
    return season;
  });
  // Catches the early return above, and makes the indexing by `order` below valid.
  ASSERT_EQ(wrestlers.size(), rows.size());
  struct Case {
    const char* filter;
    std::vector<size_t> order;  // positions in `rows`
  };
  // An empty filter is expected to rank like "earnings".
  const Case cases[] = {{"wins", {0, 2, 1}}, {"earnings", {1, 2, 0}}, {"", {1, 2, 0}}};
  for (const Case& c : cases) {
    // Adds the filter to each failure message, since the same checks run for all three cases.
    SCOPED_TRACE(std::string("filter \"") + c.filter + "\"");
    Reply top = a->Post("/api/standings/getTopUsers", {{"filter", c.filter}});
    ASSERT_EQ(top.Status(), 0) << top.body;
    auto players = Items(top.root, "user_season_stats");
    // Must stop the test on a wrong length, because the loop reads as many places as `order` has.
    ASSERT_EQ(players.size(), rows.size());
    for (size_t i = 0; i < c.order.size(); ++i) {
      EXPECT_EQ(Int(players.at(i)["user"], "id"), users[c.order[i]]);
      EXPECT_EQ(Text(players.at(i)["user"], "name"), rows[c.order[i]].roster);
      EXPECT_EQ(Int(players.at(i), "season"), season);
      simdjson::dom::element balance;
      EXPECT_NE(players.at(i)["user"]["current_balance"].get(balance), simdjson::SUCCESS) << "no one's balance";
    }
    Reply topW = a->Post("/api/standings/getTopWrestlers", {{"filter", c.filter}});
    ASSERT_EQ(topW.Status(), 0) << topW.body;
    auto ranked = Items(topW.root, "wrestler_season_stats");
    ASSERT_EQ(ranked.size(), rows.size());
    for (size_t i = 0; i < c.order.size(); ++i) {
      // The same positions serve users and wrestlers, because both vectors were filled in step
      // with `rows`.
      EXPECT_EQ(Int(ranked.at(i)["wrestler"], "id"), wrestlers[c.order[i]]);
      EXPECT_EQ(Text(ranked.at(i)["wrestler"]["user"], "name"), owners[c.order[i]]);
    }
  }
  // A fired wrestler leaves the standings.
  WithWorld([&](GameServer::Db& db) {
    // Only the flag changes and the season record stays in its table, so the ranking itself has to
    // leave the wrestler out: two of the three remain.
    db.Do("UPDATE wrestlers SET fired = 1 WHERE id = ?", wrestlers[0]);
    return 0;
  });
  Reply topW = a->Post("/api/standings/getTopWrestlers", {{"filter", "wins"}});
  EXPECT_EQ(Items(topW.root, "wrestler_season_stats").size(), rows.size() - 1);
}

}  // namespace
}  // namespace ServerTest
