/*
 * Fights a show card's matches in slot order and writes the outcome to the database, or takes a
 * card apart and refunds its entries. RunCard makes sure the card is drawn, then loads for each
 * match a Fighter snapshot that the simulation, the purse split and the wrestler updates read. The
 * snapshot is not refreshed after a write, so the order of steps counts: wrestlers are updated
 * first, titles are settled next, and the card is marked as run after the last match. Random
 * numbers come from seeds built from the context's seed base, the show date and the slot position,
 * not from the clock.
 */
#include "gameserver/game/show_run.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "gameserver/calendar.h"
#include "gameserver/game/accounts.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/game/decks.h"
#include "gameserver/game/news.h"
#include "gameserver/game/season_records.h"
#include "gameserver/game/show_draw.h"
#include "gameserver/game/show_slots.h"
#include "gameserver/game/titles.h"
#include "gameserver/rules.h"
#include "gameserver/sim/match_sim.h"
#include "gameserver/store/db.h"

namespace GameServer {

namespace {

// The order must match the statistic columns selected in LoadFighters: index s here names the
// column behind stats[s] and ceilings[s], and a mismatch would raise the wrong statistic.
const char* kStatColumns[4] = {"highflying", "powerhouse", "brawling", "technical"};
// Upper bound on the fights tried for a wanted winner. Attempts run from 0 to 255 and are added to
// the seed key from bit 48 up.
constexpr int kWinnerSeedTries = 256;

// One match joined with its slot and match type. The championship is read from the match itself,
// while the win condition and stake come from the slot.
struct MatchRow {
  int64_t id = 0;
  int position = 0;
  std::string typeName;
  int winCondition = 0;
  int championship = 0;
  int stake = 0;
  int gimmick = 0;
  double purseMultiplier = 1;
  double careerDamageMultiplier = 1;
  bool mainEvent = false;
};

// A wrestler as they stood when the match was loaded. Updates are computed from these values, so a
// row changed in the meantime would be overwritten.
struct Fighter {
  int64_t entryId = 0;
  int64_t wrestlerId = 0;
  int64_t ownerId = 0;  // 0: nobody's
  bool human = false;
  std::string name;
  int popularity = 0;
  double careerDamage = 0;
  int stats[4] = {};
  int ceilings[4] = {};
  // What the simulation sees: the wrestler's id, style, a copy of the statistics, and whatever
  // LoadDeck adds.
  Sim::SimEntrant entrant;
};

std::vector<MatchRow> LoadMatches(Db& db, int64_t cardId) {
  std::vector<MatchRow> rows;
  auto q = db.Run("SELECT m.id, s.position, t.name, s.win_condition, m.championship, s.stake, t.gimmick_match_type_id, "
                  "t.purse_multiplier, t.career_damage_multiplier, m.is_main_event FROM matches m "
                  "JOIN show_match_types s ON s.id = m.show_match_type_id JOIN match_types t ON t.id = s.match_type_id "
                  "WHERE m.show_card_id = ? ORDER BY s.position",
                  cardId);
  while (q.Next()) {
    MatchRow m;
    m.id = q.Int(0);
    m.position = static_cast<int>(q.Int(1));
    m.typeName = q.Text(2);
    m.winCondition = static_cast<int>(q.Int(3));
    m.championship = static_cast<int>(q.Int(4));
    m.stake = static_cast<int>(q.Int(5));
    m.gimmick = static_cast<int>(q.Int(6));
    m.purseMultiplier = q.Real(7);
    m.careerDamageMultiplier = q.Real(8);
    m.mainEvent = q.Int(9) != 0;
    rows.push_back(m);
  }
  return rows;
}

std::vector<Fighter> LoadFighters(Db& db, int64_t matchId) {
  std::vector<Fighter> fighters;
  // The LEFT JOIN keeps wrestlers without an owner, and COALESCE counts them as computer-run, so
  // they fight but get no coins or news.
  auto q = db.Run("SELECT e.id, w.id, w.user_id, COALESCE(u.is_computer, 1), w.name, w.popularity, w.career_damage, "
                  "w.wrestler_type_id, w.highflying, w.powerhouse, w.brawling, w.technical, w.max_highflying, "
                  "w.max_powerhouse, w.max_brawling, w.max_technical FROM match_entries e "
                  "JOIN wrestlers w ON w.id = e.wrestler_id LEFT JOIN users u ON u.id = w.user_id "
                  "WHERE e.match_id = ? ORDER BY e.position",
                  matchId);
  while (q.Next()) {
    Fighter f;
    f.entryId = q.Int(0);
    f.wrestlerId = q.Int(1);
    f.ownerId = q.IsNull(2) ? 0 : q.Int(2);
    f.human = q.Int(3) == 0;
    f.name = q.Text(4);
    f.popularity = static_cast<int>(q.Int(5));
    f.careerDamage = q.Real(6);
    f.entrant.wrestlerId = f.wrestlerId;
    f.entrant.style = static_cast<int>(q.Int(7));
    for (int s = 0; s < 4; ++s) {
      f.stats[s] = static_cast<int>(q.Int(8 + s));
      f.ceilings[s] = static_cast<int>(q.Int(12 + s));
      f.entrant.stats[s] = f.stats[s];
    }
    fighters.push_back(std::move(f));
  }
  for (auto& f : fighters) LoadDeck(db, f.wrestlerId, f.entrant);
  return fighters;
}

// Simulates the match, once when wantedWinner is 0, otherwise with one seed after another until
// that wrestler wins. If no attempt gives the wanted winner, the last result is returned all the
// same, so a caller who depends on the winner has to check it.
Sim::SimResult Decide(const ShowContext& sc, int64_t showDate, const MatchRow& match,
                      const std::vector<Fighter>& fighters, int64_t wantedWinner) {
  Sim::SimInput in;
  in.winCondition = match.winCondition;
  in.gimmick = match.gimmick;
  for (const auto& f : fighters) in.entrants.push_back(f.entrant);
  std::optional<Sim::SimResult> result;
  for (int attempt = 0; attempt < (wantedWinner ? kWinnerSeedTries : 1); ++attempt) {
    // Attempt 0 adds nothing to the key, so a match with a wanted winner starts from the same seed
    // as a free one. Attempt 1 adds 2^48, attempt 2 twice that, and so on, which gives a fixed
    // series that can be repeated.
    in.seed = DerivedSeed(sc.seedBase, SeedUse::Match, CardSeedKey(showDate, match.position) + (uint64_t(attempt) << 48));
    std::string error;
    result = Sim::SimulateMatch(in, &error);
    if (!result) throw std::runtime_error("match " + std::to_string(match.id) + " cannot be fought: " + error);
    if (!wantedWinner || result->winnerId == wantedWinner) break;
  }
  return *result;
}

// Coins of the card's purse that one match pays: its share by the match types' purse
// multipliers, of which the winner takes the larger part and the others split the rest.
std::vector<int64_t> Purses(int64_t matchPurse, const std::vector<Fighter>& fighters, int64_t winnerId) {
  std::vector<int64_t> pay(fighters.size(), 0);
  // Integer division drops fractions, so the payments never add up to more than the match purse.
  // If the winner's share were 60 percent, 1000 coins among four fighters would give 600 to the
  // winner and 400 / 3 = 133 to each other, with one coin left unpaid.
  int64_t winnerShare = matchPurse * Rules::kWinnerSharePercent / 100;
  int64_t losers = static_cast<int64_t>(fighters.size()) - 1;
  int64_t loserShare = losers > 0 ? (matchPurse - winnerShare) / losers : 0;
  for (size_t i = 0; i < fighters.size(); ++i) pay[i] = fighters[i].wrestlerId == winnerId ? winnerShare : loserShare;
  return pay;
}

// Applies the match's lasting effects to one wrestler. The generator is shared by the match's
// fighters, so adding, removing or reordering a roll changes the results of those who come after.
void UpdateWrestler(Db& db, std::mt19937_64& rng, const MatchRow& match, Fighter& f, const Sim::SimEntrantResult& r,
                    bool won, int64_t when) {
  auto roll = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int gain = won ? roll(Rules::kWinPopularityMin, Rules::kWinPopularityMax) : roll(0, Rules::kLossPopularityMax);
  if (match.mainEvent) gain += Rules::kMainEventPopularityBonus;
  int popularity = std::min(Rules::kPopularityMax, f.popularity + gain);
  double wear = r.damageTaken / Rules::kHealthMax * Rules::kCareerDamagePerFullHealth * match.careerDamageMultiplier;
  // Negative wear counts as zero, so a match cannot heal career damage, and the total stops at the
  // maximum. The next step rounds to two decimals, for example 12.346 to 12.35.
  double careerDamage = std::min(Rules::kCareerDamageMax, f.careerDamage + std::max(0.0, wear));
  careerDamage = std::round(careerDamage * 100) / 100;
  db.Do("UPDATE wrestlers SET popularity = ?, career_damage = ?, updated_at = ? WHERE id = ?", popularity,
        careerDamage, when, f.wrestlerId);
  // The ring teaches: now and then one statistic below its ceiling goes up by one.
  if (roll(1, won ? Rules::kWinnerStatGainOneIn : Rules::kLoserStatGainOneIn) == 1) {
    // Holds the indexes of statistics that can still rise, each with an equal chance. With
    // statistics 5, 7, 7, 3 and ceilings 7, 7, 8, 3 it holds 0 and 2. When it is empty, no second
    // roll is made and nothing is written.
    std::vector<int> open;
    for (int s = 0; s < 4; ++s)
      if (f.stats[s] < f.ceilings[s]) open.push_back(s);
    if (!open.empty()) {
      int s = open[static_cast<size_t>(roll(0, static_cast<int>(open.size()) - 1))];
      // The column name comes from our own table, never from a request.
      db.Do(std::string("UPDATE wrestlers SET ") + kStatColumns[s] + " = ? WHERE id = ?", f.stats[s] + 1,
            f.wrestlerId);
    }
  }
}

// Must run after UpdateWrestler has handled the fighters: that function writes popularity as an
// absolute value from the snapshot and would wipe out the title bonus added here.
void SettleTitles(Db& db, const MatchRow& match, const std::vector<Fighter>& fighters, const Fighter& winner,
                  int64_t when) {
  if (match.championship) {
    // Whoever is contender when the match is settled loses that place by fighting for the world
    // title, win or lose. A contender who is not among the fighters keeps it.
    int64_t contender = WorldContender(db);
    TitleOutcome outcome = SettleTitleMatch(db, match.championship, match.id, winner.wrestlerId, when);
    if (match.championship == Catalogue::kWorldTitle)
      for (const auto& f : fighters)
        if (f.wrestlerId == contender) SetWorldContender(db, 0);  // the contender had their shot
    if (outcome.changedHands) {
      // Adds to the stored popularity instead of the snapshot's, because the match's own gain is
      // already in the row by now.
      db.Do("UPDATE wrestlers SET popularity = MIN(?, popularity + ?) WHERE id = ?", Rules::kPopularityMax,
            Rules::kTitleWinPopularityBonus, winner.wrestlerId);
      std::string title = TitleName(match.championship);
      std::string was = outcome.previousChampion ? " from " + WrestlerName(db, outcome.previousChampion) : "";
      WriteNews(db, when,
                {.global = true,
                 .kind = Catalogue::kNewsTitle,
                 .title = "New " + std::string(match.championship == Catalogue::kWorldTitle ? "World Champion"
                                                                                           : "Battle Belt Champion"),
                 .description = winner.name + " won the " + title + was + "!",
                 .matchId = match.id});
    }
  }
  // Comes after the title branch so that a contender named by this match is not cleared by the
  // code above.
  if (match.stake == Catalogue::kStakeContender) {
    SetWorldContender(db, winner.wrestlerId);
    WriteNews(db, when,
              {.global = true,
               .kind = Catalogue::kNewsTitle,
               .title = "Number-One Contender",
               .description = winner.name + " is the number-one contender for the World Championship.",
               .matchId = match.id,
               .notify = false});
  }
}

void ResultNews(Db& db, const MatchRow& match, const std::vector<Fighter>& fighters, const Fighter& winner,
                const Fighter& f, int64_t earnings, const std::string& showName, int64_t when) {
  std::vector<std::string> others;
  for (const auto& o : fighters)
    if (o.wrestlerId != f.wrestlerId) others.push_back(o.name);
  bool won = f.wrestlerId == winner.wrestlerId;
  std::string description = f.name + (won ? " beat " : " lost to ") + JoinNames(others) + " in a " + match.typeName +
                            " at " + showName + ".";
  // With more than two fighters, "lost to" followed by all the others would credit fellow losers
  // with the win, so only the winner is named.
  if (!won && fighters.size() > 2) description = f.name + " lost a " + match.typeName + " won by " + winner.name +
                                                 " at " + showName + ".";
  if (earnings > 0) description += " Purse: " + std::to_string(earnings) + " coins.";
  WriteNews(db, when,
            {.userId = f.ownerId,
             .kind = Catalogue::kNewsResult,
             .title = won ? "Victory!" : "Defeat",
             .description = description,
             .matchId = match.id});
}

}  // namespace

void RunCard(ShowContext& sc, int64_t cardId, int64_t when, const RunOptions& options) {
  Db& db = sc.db;
  int64_t basePurse = 0, run = 0, showDate = 0;
  std::string showName;
  {
    // The inner block ends the query's lifetime before the draw starts to write.
    auto q = db.Run("SELECT s.purse, s.name, c.run, c.show_date FROM show_cards c JOIN shows s ON s.id = c.show_id "
                    "WHERE c.id = ?",
                    cardId);
    if (!q.Next()) throw DbError("no show card " + std::to_string(cardId));
    basePurse = q.Int(0);
    showName = q.Text(1);
    run = q.Int(2);
    showDate = q.Int(3);
  }
  // A run value of 2 marks a fought card. Returning here keeps purses, popularity and records from
  // being applied twice.
  if (run == 2) return;
  // The draw has to come before LoadMatches, which reads the matches and their entries back from
  // the database.
  DrawCard(sc, cardId, when);
  const int season = sc.calendar.Season(when);
  const int64_t purse = basePurse + db.ScalarInt(0, "SELECT SUM(entry_fee) FROM show_entries WHERE show_card_id = ?",
                                                 cardId);
  std::vector<MatchRow> matches = LoadMatches(db, cardId);
  // Summed over all the card's matches, including any skipped below for lack of fighters. The
  // share of a skipped match is not spread over the others.
  double multipliers = 0;
  for (const auto& m : matches) multipliers += m.purseMultiplier;

  std::string headline;
  for (const auto& match : matches) {
    std::vector<Fighter> fighters = LoadFighters(db, match.id);
    // A match with fewer than two fighters is not fought: it stays uncompleted, pays nothing and
    // changes no record.
    if (fighters.size() < 2) continue;
    auto wanted = options.winnerAtPosition.find(match.position);
    Sim::SimResult result =
        Decide(sc, showDate, match, fighters, wanted == options.winnerAtPosition.end() ? 0 : wanted->second);
    db.Do("UPDATE matches SET completed = 1, script = ? WHERE id = ?", result.script, match.id);
    // A simulation may report the same move more than once; OR IGNORE drops a repeat where a
    // uniqueness constraint would otherwise raise an error.
    for (int move : result.moveCardIds)
      db.Do("INSERT OR IGNORE INTO match_move_cards (match_id, move_card_id) VALUES (?, ?)", match.id, move);

    // With a purse of 1000 and multipliers 1, 1 and 2, the matches get 250, 250 and 500 coins. The
    // check avoids dividing by zero when the multipliers add up to nothing.
    int64_t matchPurse = multipliers > 0 ? std::llround(double(purse) * match.purseMultiplier / multipliers) : 0;
    std::vector<int64_t> pay = Purses(matchPurse, fighters, result.winnerId);
    // The aftermath has a seed use of its own, so the number of fights tried in Decide does not
    // shift these rolls.
    std::mt19937_64 rng(DerivedSeed(sc.seedBase, SeedUse::Aftermath, CardSeedKey(showDate, match.position)));
    // Starts at the first fighter so that the pointer is valid even before the winner is found. It
    // points into the vector, which must not grow or shrink while it is in use.
    const Fighter* winner = &fighters.front();
    for (const auto& f : fighters)
      if (f.wrestlerId == result.winnerId) winner = &f;
    for (size_t i = 0; i < fighters.size(); ++i) {
      Fighter& f = fighters[i];
      bool won = f.wrestlerId == result.winnerId;
      db.Do("UPDATE match_entries SET winner = ?, earnings = ? WHERE id = ?", won ? 1 : 0, pay[i], f.entryId);
      // result.entrants is read by the same index as fighters, which relies on the simulation
      // keeping the order in which Decide handed them over.
      UpdateWrestler(db, rng, match, f, result.entrants[i], won, when);
      AddMatchToRecords(db, season, f.wrestlerId, f.ownerId, won, pay[i]);
      // Computer-run wrestlers have their earnings recorded in the entry and the season records,
      // but no coins are paid out. The news quotes the amount PayCoins returns, not the calculated
      // share.
      if (f.human) {
        int64_t paid = PayCoins(db, when, f.ownerId, pay[i], Catalogue::kCoinsPurse);
        ResultNews(db, match, fighters, *winner, f, paid, showName, when);
      }
    }
    if (options.settleTitles) SettleTitles(db, match, fighters, *winner, when);
    if (match.mainEvent) headline = winner->name + " won the main event, a " + match.typeName + ".";
  }
  // Written after the last match, so an exception from a simulation leaves the card without the
  // mark.
  db.Do("UPDATE show_cards SET drawn = 1, run = 2 WHERE id = ?", cardId);
  // One item for everyone per card; never a notification, or the banner would pop up
  // after every roster load.
  WriteNews(db, when,
            {.global = true,
             .kind = Catalogue::kNewsShow,
             .title = showName + " Results",
             .description = headline.empty() ? showName + " has taken place." : headline,
             .showCardId = cardId,
             .notify = false});
}

// The card's run state is not checked here, so the caller must pass one that has not been fought.
// An unknown card is ignored, whereas RunCard throws.
void CancelCard(ShowContext& sc, int64_t cardId, int64_t when) {
  Db& db = sc.db;
  std::string showName;
  {
    auto q = db.Run("SELECT s.name FROM show_cards c JOIN shows s ON s.id = c.show_id WHERE c.id = ?", cardId);
    if (!q.Next()) return;
    showName = q.Text(0);
  }
  struct Entry {
    int64_t wrestlerId, userId, fee;
  };
  // The entries are copied out first so that the query is finished before coins, news and
  // deletions touch the database.
  std::vector<Entry> entries;
  {
    auto q = db.Run("SELECT wrestler_id, user_id, entry_fee FROM show_entries WHERE show_card_id = ?", cardId);
    while (q.Next()) entries.push_back({q.Int(0), q.Int(1), q.Int(2)});
  }
  for (const auto& e : entries) {
    int64_t refunded = PayCoins(db, when, e.userId, e.fee, Catalogue::kCoinsRefund);
    WriteNews(db, when,
              {.userId = e.userId,
               .kind = Catalogue::kNewsShow,
               .title = "Show Cancelled",
               .description = showName + " could not take place while the world was closed; " +
                              WrestlerName(db, e.wrestlerId) + " is free to enter another show." +
                              (refunded > 0 ? " Your entry fee of " + std::to_string(refunded) +
                                                  " coins has been refunded."
                                            : "")});
  }
  // Children go before parents: move cards and match entries are found through the matches rows,
  // so deleting the matches first would leave them behind. The show entries can go because their
  // fees were handled above.
  db.Do("DELETE FROM match_move_cards WHERE match_id IN (SELECT id FROM matches WHERE show_card_id = ?)", cardId);
  db.Do("DELETE FROM match_entries WHERE match_id IN (SELECT id FROM matches WHERE show_card_id = ?)", cardId);
  db.Do("DELETE FROM matches WHERE show_card_id = ?", cardId);
  db.Do("DELETE FROM show_entries WHERE show_card_id = ?", cardId);
  db.Do("UPDATE news SET show_card_id = 0 WHERE show_card_id = ?", cardId);
  db.Do("DELETE FROM show_cards WHERE id = ?", cardId);
}

}  // namespace GameServer
