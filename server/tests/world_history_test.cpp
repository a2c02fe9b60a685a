// A fresh world has a past: first started just after midnight UTC, it already answers
// with recent shows whose matches can be replayed, and both titles' reigns start with a
// real, replayable title match; every fresh world plays the same past.
#include "gameserver/rules.h"
#include "gameserver/util/time_text.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

namespace Cat = GameServer::Catalogue;

// 2030-03-05 00:02:00 UTC: two minutes into the calendar's first day.
constexpr int64_t kJustAfterMidnight = 1898899320;
// 1898899200 is that day's midnight, which leaves 120 seconds; the date texts compared below
// depend on this moment.
static_assert(kJustAfterMidnight % 86400 == 120);

// Starts a world shortly after midnight and looks at the past it already has, through the same
// requests a player makes and through the database where a request does not show enough.
class WorldHistory : public ServerFixture {
 protected:
  // Set in the constructor because googletest runs it before SetUp, so the time is in place before
  // the fixture is prepared.
  WorldHistory() { startTime_ = kJustAfterMidnight; }
  Reply Replay(Player& p, int64_t matchId) {
    return p.Post("/api/match/getMatchDetails", {{"match_id", std::to_string(matchId)}});
  }
};

TEST_F(WorldHistory, AFreshWorldAnswersWithRecentShowsAndReplayableMatches) {
  auto a = Registered("Newcomers");
  Reply recent = a->Post("/api/show/getRecentShows");
  ASSERT_EQ(recent.Status(), 0) << recent.body;
  auto cards = Items(recent.root, "show_cards");
  ASSERT_GE(cards.size(), size_t(GameServer::Rules::kHistorySlots));
  // Sorts after every date in this world, so the first card passes. The dates have a fixed width
  // with the largest unit first, so comparing them as text compares them in time.
  std::string previous = "9999";
  int replayed = 0;
  for (auto card : cards) {
    EXPECT_EQ(Int(card, "run"), 2);
    std::string date = Text(card, "show_date");
    EXPECT_LT(date, previous) << "the most recent first";
    EXPECT_LT(date, "2030-03-05 00:02:00") << "all in the past";
    previous = date;
    auto matches = Items(card, "matches");
    EXPECT_GE(matches.size(), 3u);
    for (auto m : matches) {
      EXPECT_EQ(Int(m, "completed"), 1);
      Reply replay = Replay(*a, Int(m, "id"));
      ASSERT_EQ(replay.Status(), 0) << replay.body;
      EXPECT_GE(Items(replay["match_replay"]["match"], "entries").size(), 2u);
      EXPECT_GT(Items(replay["match_replay"], "move_cards").size(), 0u);
      EXPECT_FALSE(Text(replay["match_replay"]["match"], "script").empty());
      ++replayed;
    }
  }
  // At least three matches for each of the required slots.
  EXPECT_GE(replayed, 3 * GameServer::Rules::kHistorySlots);
  // A card is coming within the hour as well.
  Reply open = a->Post("/api/show/getShowsToEnter");
  ASSERT_GT(Items(open.root, "show_cards").size(), 0u);
  // One hour after the start time.
  EXPECT_LE(Text(Items(open.root, "show_cards").at(0), "show_date"), "2030-03-05 01:02:00");
}

TEST_F(WorldHistory, BothReignsStartWithTheTitleMatchThatWonThem) {
  auto a = Registered("Historians");
  for (int title : {Cat::kWorldTitle, Cat::kBattleTitle}) {
    SCOPED_TRACE(title);
    struct Row {
      int64_t wrestler, start, end, matchId;
    };
    // The rows are copied out first, and the replays are requested only after the database
    // callback has returned.
    std::vector<Row> reigns = WithWorld([&](GameServer::Db& db) {
      std::vector<Row> out;
      // An open reign has no end date and is read as 0; newest first puts the current reign at
      // index 0 and the one before it at index 1.
      auto q = db.Run("SELECT wrestler_id, start_date, COALESCE(end_date, 0), match_id FROM championship_history "
                      "WHERE championship_id = ? ORDER BY start_date DESC",
                      title);
      while (q.Next()) out.push_back({q.Int(0), q.Int(1), q.Int(2), q.Int(3)});
      return out;
    });
    ASSERT_GE(reigns.size(), 2u);
    const Row& now = reigns[0];
    EXPECT_EQ(now.end, 0) << "the current reign lasts";
    ASSERT_GT(now.matchId, 0);
    EXPECT_EQ(reigns[1].end, now.start) << "the previous reign ended at that match";
    Reply replay = Replay(*a, now.matchId);
    ASSERT_EQ(replay.Status(), 0) << replay.body;
    auto match = replay["match_replay"]["match"];
    EXPECT_EQ(Int(match, "championship"), title);
    std::vector<int64_t> entrants;
    for (auto e : Items(match, "entries")) entrants.push_back(Int(e["wrestler"], "id"));
    // Order matters: the defending champion is the first entry and the winner the second, with
    // nobody else in the match.
    EXPECT_EQ(entrants, (std::vector<int64_t>{reigns[1].wrestler, now.wrestler})) << "the old champion, beaten";
    EXPECT_NE(Text(match, "script").find("\"winner\":" + std::to_string(now.wrestler)), std::string::npos);
    EXPECT_EQ(Text(match["show_card"], "show_date"), GameServer::FormatUtc(now.start));
  }
}

TEST_F(WorldHistory, EveryFreshWorldPlaysTheSamePast) {
  // Ordered by id, so the two worlds are compared match by match, in sequence as well as in
  // content.
  auto scripts = [](GameServer::Db& db) {
    std::vector<std::string> out;
    auto q = db.Run("SELECT script FROM matches ORDER BY id");
    while (q.Next()) out.push_back(q.Text(0));
    return out;
  };
  auto first = WithWorld(scripts);
  // Two empty histories would also be equal, so there must be something to compare.
  ASSERT_FALSE(first.empty());
  // Shares the clock with the first world but has its own file and is given 777, so the past may
  // depend on neither.
  GameServer::World second(GameServer::WorldOptions{dir_ + "/second.db", clock_, 777});
  std::lock_guard<std::mutex> lock(second.Lock());
  EXPECT_EQ(scripts(second.db()), first);
}

}  // namespace
}  // namespace ServerTest
