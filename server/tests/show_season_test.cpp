// A season on the manual clock: a player's wrestler entered, drawn and fought, with the
// results, the purse, the records and the news where the client reads them; and the big
// shows, where titles change hands or are defended and contenders earn their shot.
#include <set>

#include "gameserver/calendar.h"
#include "gameserver/game/show_calendar.h"
#include "gameserver/game/titles.h"
#include "gameserver/rules.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

namespace Cat = GameServer::Catalogue;

// The helpers read ids and reigns straight from the world's tables, so a test can follow a card to
// its matches, their entrants and the title at stake. The tests note the state before a show, move
// the clock through it, then compare tables and replies with what they noted.
class ShowSeason : public ServerFixture {
 protected:
  // CountRows returns the number its query selects, which here is a match id and not a count.
  int64_t MainEventOf(int64_t card) {
    return CountRows("SELECT id FROM matches WHERE is_main_event = 1 AND show_card_id = ?", card);
  }
  // The order by position matters: the title tests compare the whole list and expect the champion
  // first, then the challenger.
  std::vector<int64_t> EntrantsOf(int64_t match) {
    return WithWorld([&](GameServer::Db& db) {
      std::vector<int64_t> ids;
      auto q = db.Run("SELECT wrestler_id FROM match_entries WHERE match_id = ? ORDER BY position", match);
      while (q.Next()) ids.push_back(q.Int(0));
      return ids;
    });
  }
  // History fills this by position, so the fields must keep the order of its SELECT columns. The
  // ended flag comes from whether end_date is set.
  struct Reign {
    int64_t id = 0, wrestler = 0, start = 0, matchId = 0, defenses = 0;
    bool ended = false;
  };
  // The title's reigns, the current one first.
  std::vector<Reign> History(int title) {
    return WithWorld([&](GameServer::Db& db) {
      std::vector<Reign> out;
      // The id settles the order of reigns that start in the same second. Callers take front() as
      // the current reign, which needs a title with at least one reign.
      auto q = db.Run("SELECT id, wrestler_id, start_date, match_id, defense_total, end_date IS NOT NULL "
                      "FROM championship_history WHERE championship_id = ? ORDER BY start_date DESC, id DESC",
                      title);
      while (q.Next()) out.push_back({q.Int(0), q.Int(1), q.Int(2), q.Int(3), q.Int(4), q.Int(5) != 0});
      return out;
    });
  }
  int64_t Champion(int title) {
    return WithWorld([&](GameServer::Db& db) { return GameServer::CurrentChampion(db, title); });
  }
  // 0 means that nobody holds a shot at the world title, as the tests expect once a contender has
  // used it.
  int64_t Contender() {
    return WithWorld([&](GameServer::Db& db) { return GameServer::WorldContender(db); });
  }
};

TEST_F(ShowSeason, AnEnteredWrestlerIsDrawnFoughtPaidAndRecorded) {
  auto a = Registered("Season Opener");
  int64_t w = a->HireNamed("Opening Act");
  ASSERT_GT(w, 0);
  // Read after the hiring and before the entry, so that only the entry fee and the purse lie
  // between this and the final balance.
  const int64_t balance = a->Balance();
  const int64_t popularity = CountRows("SELECT popularity FROM wrestlers WHERE id = ?", w);
  int64_t card = OpenCard(*a, 0);
  ASSERT_EQ(Enter(*a, w, card).Status(), 0);
  // The fee is taken from the entry itself, so the sum below holds for whichever show the open
  // card belongs to.
  const int64_t fee = CountRows("SELECT entry_fee FROM show_entries WHERE wrestler_id = ?", w);

  // The draw: the wrestler has a match, its owner is told, nothing is fought yet.
  AdvanceTo(TimesOf(card).draw);
  Reply drawn = a->Post("/api/show/getShowCardDetails", {{"show_card_id", std::to_string(card)}});
  ASSERT_EQ(drawn.Status(), 0) << drawn.body;
  EXPECT_EQ(Int(drawn["show_card"], "drawn"), 1);
  EXPECT_EQ(Int(drawn["show_card"], "run"), 0);
  int64_t match = 0;
  for (auto m : Items(drawn["show_card"], "matches")) {
    EXPECT_EQ(Int(m, "completed"), 0);
    for (auto e : Items(m, "entries"))
      if (Int(e["wrestler"], "id") == w) match = Int(m, "id");
  }
  ASSERT_GT(match, 0) << "the entrant was matched into one of the show's match types";
  // A drawn match already has an id, but its details are refused until it has been fought.
  EXPECT_EQ(a->Post("/api/match/getMatchDetails", {{"match_id", std::to_string(match)}}).Message(),
            "That match has not been fought yet.");
  Reply news = a->Post("/api/news/getMyNews");
  ASSERT_GT(Items(news.root, "my_news").size(), 0u);
  EXPECT_EQ(Text(Items(news.root, "my_news").at(0), "title"), "Matches Drawn");
  EXPECT_EQ(Int(Items(news.root, "my_news").at(0), "show_card_id"), card);

  // The show: fought, paid once, recorded for the wrestler and the player.
  AdvanceTo(TimesOf(card).show);
  Reply run = a->Post("/api/show/getShowCardDetails", {{"show_card_id", std::to_string(card)}});
  // The run column goes from 0 for a card still to be fought to 2 for one that is done.
  EXPECT_EQ(Int(run["show_card"], "run"), 2);
  for (auto m : Items(run["show_card"], "matches")) EXPECT_EQ(Int(m, "completed"), 1);
  // The fight may go either way, so the expectations below follow the result instead of assuming
  // one.
  const bool won = WinnerOf(match) == w;
  // The row is picked by its winner flag: in a match of one winner and one loser, that alone finds
  // the wrestler's own share. The match is the bound value, and the flag is written into the SQL
  // text.
  const int64_t earnings = CountRows("SELECT earnings FROM match_entries WHERE match_id = ? AND winner = " +
                                         std::string(won ? "1" : "0") + " LIMIT 1",
                                     match);
  EXPECT_GT(earnings, 0) << "every entrant takes part of the purse";
  // The exact sum shows that the fee was taken once and the purse paid once, although several
  // calls have caught the calendar up since.
  EXPECT_EQ(a->Balance(), balance - fee + earnings);
  Reply coins = a->Post("/api/transaction/getMyCoinTransactionHistory");
  // The history lists the newest transaction first, so the purse stands ahead of any entry fee.
  EXPECT_EQ(Text(Items(coins.root, "coin_transactions").at(0)["type"], "name"), "Match Purse");
  EXPECT_EQ(Int(Items(coins.root, "coin_transactions").at(0), "amount"), earnings);

  Reply mine = a->Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", ""}});
  auto wrestler = Items(mine.root, "wrestlers").at(0)["wrestler"];
  auto results = Items(wrestler, "match_results");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(Int(results.at(0)["match"], "id"), match);
  EXPECT_EQ(Int(results.at(0), "winner"), won ? 1 : 0);
  EXPECT_EQ(Int(results.at(0)["match"]["show_card"], "id"), card);
  auto season = Items(wrestler, "season_stats").at(0);
  EXPECT_EQ(Int(season, "matches"), 1);
  EXPECT_EQ(Int(season, "wins"), won ? 1 : 0);
  EXPECT_EQ(Int(season, "loss"), won ? 0 : 1);
  EXPECT_EQ(Int(season, "earnings"), earnings);
  // This holds both when the field is null and when it is absent.
  EXPECT_FALSE(wrestler["upcoming_show"].is_object()) << "the entry has been fought";
  // Only a lower bound: a win adds at least 2 popularity, and a defeat takes none away.
  EXPECT_GE(Int(wrestler, "popularity"), popularity + (won ? 2 : 0));
  // The player's own record, which the profile and the standings read.
  Reply user = a->Post("/api/user/getCurrentBalance");
  EXPECT_EQ(Int(user["user"]["user_season_stats"], "matches"), 1);
  EXPECT_EQ(Int(user["user"]["user_season_stats"], "wins"), won ? 1 : 0);
  EXPECT_EQ(Int(user["user"]["user_season_stats"], "earnings"), earnings);

  // The result is news that links the match and pops up; the card's news is everyone's and does not.
  Reply notify = a->Post("/api/news/getNewsToNotify", {{"last_news_id", "0"}});
  ASSERT_TRUE(notify.Has("news_item")) << notify.body;
  EXPECT_EQ(Int(notify["news_item"], "match_id"), match);
  EXPECT_EQ(Text(notify["news_item"], "title"), won ? "Victory!" : "Defeat");
  Reply inbox = a->Post("/api/news/getMyNews");
  // Counted over the whole list because the card must be announced exactly once, and other cards
  // may have news of their own there.
  int cardNews = 0;
  for (auto item : Items(inbox.root, "global_news"))
    if (Int(item, "show_card_id") == card) {
      ++cardNews;
      EXPECT_EQ(Int(item, "in_app_notify"), 0);
    }
  EXPECT_EQ(cardNews, 1);
  Reply recent = a->Post("/api/show/getRecentShows");
  EXPECT_EQ(Int(Items(recent.root, "show_cards").at(0), "id"), card);
  Reply replay = a->Post("/api/match/getMatchDetails", {{"match_id", std::to_string(match)}});
  ASSERT_EQ(replay.Status(), 0) << replay.body;
  // The quotes belong to the search text, so it finds end_match as a whole quoted string in the
  // script. Its presence shows that the recorded fight reaches its end.
  EXPECT_NE(Text(replay["match_replay"]["match"], "script").find("\"end_match\""), std::string::npos);
}

TEST_F(ShowSeason, AnEntrantOfABigShowGetsTheTitleShot) {
  auto a = Registered("Title Hopefuls");
  int64_t w = a->HireNamed("Hopeful Hal");
  // The card is found by its show time, as BigShowTime(6) gives the moment of week 6's big show.
  int64_t junkWars = CountRows("SELECT id FROM show_cards WHERE show_date = ?", BigShowTime(6));
  ASSERT_GT(junkWars, 0) << "the next big show is open for entry from the start";
  // Extra coins, so that a fee cannot be the reason for a refused entry.
  GiveCoins(a->id(), 5000);
  ASSERT_EQ(Enter(*a, w, junkWars).Status(), 0);
  // Read before the show is played, since the title match may put someone else in this place.
  int64_t champion = Champion(Cat::kBattleTitle);
  PlayBigShow(6);
  int64_t title = TitleMatchOf(junkWars);
  EXPECT_EQ(EntrantsOf(title), (std::vector<int64_t>{champion, w})) << "the champion is entered by themselves";
  EXPECT_EQ(CountRows("SELECT championship FROM matches WHERE id = ?", title), Cat::kBattleTitle);
  EXPECT_EQ(CountRows("SELECT is_main_event FROM matches WHERE id = ?", title), 1);
}

TEST_F(ShowSeason, TitleMatchesChangeHandsOrAddADefenceAndContendersEarnTheirShot) {
  // Who wins depends on the seed, so no single world can show both a defence and a title change.
  // Seeds are tried until all three flags are set, 24 at most, and the checks after the loop fail
  // if one never was.
  bool changed = false, defended = false, contenderPath = false;
  for (uint64_t seed = 1; seed <= 24 && !(changed && defended && contenderPath); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The world is replaced for each seed, so players, cards and ids from the round before mean
    // nothing after this. The watcher has to be registered afterwards.
    FreshWorld(seed);
    auto watcher = Registered("Title Watchers");
    // Week 10: the world champion meets the number-one contender, who has then had their shot.
    const int64_t champion = Champion(Cat::kWorldTitle), contender = Contender();
    ASSERT_GT(contender, 0);
    // A copy, because History returns a temporary vector and a reference into it would dangle
    // after this statement.
    const Reign reign = History(Cat::kWorldTitle).front();
    int64_t card = PlayBigShow(10);
    int64_t match = TitleMatchOf(card);
    EXPECT_EQ(EntrantsOf(match), (std::vector<int64_t>{champion, contender}));
    // The shot is used up whoever wins: a beaten contender does not keep it, and a winning one is
    // now the champion.
    EXPECT_EQ(Contender(), 0);
    const int64_t winner = WinnerOf(match);
    auto history = History(Cat::kWorldTitle);
    if (winner == champion) {
      defended = true;
      EXPECT_EQ(history.front().id, reign.id);
      // A defence adds to the running reign. Its id stays the same and no new row appears in front
      // of it.
      EXPECT_EQ(history.front().defenses, reign.defenses + 1);
      EXPECT_FALSE(history.front().ended);
    } else {
      changed = true;
      EXPECT_EQ(winner, contender);
      const Reign& now = history.front();
      EXPECT_EQ(now.wrestler, contender);
      EXPECT_EQ(now.matchId, match) << "the reign starts with the match that won it";
      EXPECT_EQ(now.start, BigShowTime(10));
      EXPECT_EQ(now.defenses, 0);
      EXPECT_FALSE(now.ended);
      // The old reign moves to second place and is closed, not deleted, so the title's history
      // stays complete.
      EXPECT_EQ(history.at(1).id, reign.id);
      EXPECT_TRUE(history.at(1).ended);
      // The watcher has entered nobody, so this item reaches a player with no part in the match.
      Reply news = watcher->Post("/api/news/getNewsToNotify", {{"last_news_id", "0"}});
      ASSERT_TRUE(news.Has("news_item")) << news.body;
      EXPECT_EQ(Text(news["news_item"], "title"), "New World Champion");
      EXPECT_EQ(Int(news["news_item"], "match_id"), match);
      Reply details = watcher->Post("/api/show/getShowCardDetails", {{"show_card_id", std::to_string(card)}});
      for (auto m : Items(details["show_card"], "matches")) {
        if (Int(m, "id") != match) continue;
        // The flag follows the title as it stands now, not as it stood when the match began: 1 for
        // the new champion, 0 for the one just beaten.
        for (auto e : Items(m, "entries"))
          EXPECT_EQ(Int(e["wrestler"], "is_champion"), Int(e["wrestler"], "id") == contender ? 1 : 0);
      }
    }
    // The longer path is needed only once. If seed 1 gives a defence and completes it, later seeds
    // play just week 10 until the title changes hands.
    if (contenderPath) continue;
    // Week 16's main event makes a contender, who meets the champion in week 20's cage.
    int64_t contest = MainEventOf(PlayBigShow(16));
    const int64_t newContender = WinnerOf(contest);
    EXPECT_EQ(Contender(), newContender);
    // Read again, as week 10 may have changed the holder, and before the cage match, which may do
    // so once more.
    const int64_t champion20 = Champion(Cat::kWorldTitle);
    int64_t cage = TitleMatchOf(PlayBigShow(20));
    EXPECT_EQ(EntrantsOf(cage), (std::vector<int64_t>{champion20, newContender}));
    EXPECT_EQ(Contender(), 0);
    const int64_t cageWinner = WinnerOf(cage);
    // True for both results: the champion who defends stays, and the challenger who wins takes
    // over.
    EXPECT_EQ(Champion(Cat::kWorldTitle), cageWinner);
    // Only a title change starts a reign with this match. After a defence the front reign still
    // names the match that began it.
    if (cageWinner != champion20) {
      EXPECT_EQ(History(Cat::kWorldTitle).front().matchId, cage);
    }
    contenderPath = true;
  }
  EXPECT_TRUE(changed) << "no seed gave the challenger the title";
  EXPECT_TRUE(defended) << "no seed gave the champion a defence";
  EXPECT_TRUE(contenderPath);
}

}  // namespace
}  // namespace ServerTest
