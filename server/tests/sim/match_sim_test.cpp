// The match simulation: every script it writes can be played by the client and keeps the
// rules of its win condition; the outcome follows the wrestlers' statistics and cards.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>
#include <set>

#include "gameserver/game/catalogue.h"
#include "gameserver/rules.h"
#include "gameserver/sim/match_sim.h"
#include "models/match.h"
#include "script_check.h"

namespace GameServer::Sim {
namespace {

namespace Cat = GameServer::Catalogue;

// A deck, signature and finisher drawn from the catalogue, or none at all.
void RollCards(std::mt19937_64& rng, SimEntrant& e, int64_t& nextCardId) {
  // Move ids count from 1, so move 1 is kMoves[0]. The damage is rolled between the catalogue's
  // minimum and maximum, both included: limits of 8 and 12 give 8 + rng() % 5. The counter is
  // shared by the whole match, so no two rolled cards get the same card id.
  auto card = [&](int moveId) {
    const auto& m = Cat::kMoves[moveId - 1];
    SimCard c;
    c.cardId = nextCardId++;
    c.moveId = moveId;
    c.kind = m.kind;
    c.damage = m.minDamage + static_cast<int>(rng() % (m.maxDamage - m.minDamage + 1));
    c.maxDamage = m.maxDamage;
    return c;
  };
  // One match in four takes the empty deck and one the single card; the other two values fall to
  // the default, so half the entrants get a full roll.
  switch (rng() % 4) {
    case 0: return;  // an empty deck: the style's catalogue moves
    case 1:          // a single card and nothing else
      e.deck.push_back(card(1 + static_cast<int>(rng() % Cat::kMoves.size())));
      return;
    default: {
      const int size = 1 + static_cast<int>(rng() % Rules::kDeckMax);
      for (int i = 0; i < size; ++i) e.deck.push_back(card(1 + static_cast<int>(rng() % Cat::kMoves.size())));
      // Two times in three a signature is set. It copies a card already in the deck, card id
      // included, so the same id can stand in both places, while the finisher below is a new card
      // with its own id.
      if (rng() % 3) e.signature = e.deck[rng() % e.deck.size()];
      if (rng() % 3) {
        static constexpr int kFinishers[] = {9, 17, 22, 23};
        e.finisher = card(kFinishers[rng() % 4]);
      }
    }
  }
}

// The win condition and the number of entrants are mixed into the generator's seed, so the same
// seed number rolls a different roster for another condition or size. The same three arguments
// give the same input again, which lets a failure be repeated from its message.
SimInput RandomMatch(int winCondition, int entrants, uint64_t seed) {
  std::mt19937_64 rng(seed * 131 + static_cast<uint64_t>(winCondition * 17 + entrants));
  SimInput in;
  in.winCondition = winCondition;
  in.seed = seed;
  static constexpr int kGimmicks[] = {0, 1, 2, 0};
  // Half the cage matches take gimmick 2 outright; the rest draw from the table, where 0 stands
  // twice. A cage match so gets 2 with a chance of 1/2 + 1/2 * 1/4 = 5/8, other matches with 1/4.
  in.gimmick = winCondition == Cat::kWinEscape && rng() % 2 ? 2 : kGimmicks[rng() % 4];
  std::set<int64_t> ids;
  int64_t nextCardId = 1;
  // The loop runs on the size reached, not on a counter, because a repeated id adds nobody.
  while (static_cast<int>(in.entrants.size()) < entrants) {
    SimEntrant e;
    // About one id in five is INT32_MAX or one of the two below it, to try the top of the accepted
    // range; the others lie in 1..500. With only three high values, repeats are to be expected.
    e.wrestlerId = rng() % 5 == 0 ? INT32_MAX - static_cast<int64_t>(rng() % 3) : 1 + static_cast<int64_t>(rng() % 500);
    // SimulateMatch refuses a wrestler entered twice, so a repeated id is thrown away and rolled
    // again before style, stats or cards are drawn.
    if (!ids.insert(e.wrestlerId).second) continue;
    e.style = 1 + static_cast<int>(rng() % 4);
    // The modulus is one more than kStatMax, so both 0 and the maximum itself can come up.
    for (int& s : e.stats) s = static_cast<int>(rng() % (Rules::kStatMax + 1));
    RollCards(rng, e, nextCardId);
    in.entrants.push_back(e);
  }
  return in;
}

// Keeps the order of the entrants, so the entries of the replay stand in the same order as the
// input.
std::vector<int64_t> Ids(const SimInput& in) {
  std::vector<int64_t> ids;
  for (const auto& e : in.entrants) ids.push_back(e.wrestlerId);
  return ids;
}

// What the shows read from the result agrees with the script it came with.
std::string ResultMismatch(const SimInput& in, const SimResult& r, const Models::MatchReplay& replay) {
  // The replay must come from a successful ReadReplay, which has made sure that the match and its
  // script are there.
  const auto& script = *replay.match->script;
  if (static_cast<int>(script.size()) != r.steps) return "steps";
  if (script.back()->winner != r.winnerId) return "winner";
  // Totals are rebuilt from the steps alone, weapon hits included, and then held against the
  // result's own figures. Reading a wrestler that never struck or was never hit gives 0, which is
  // the right total for it.
  std::map<int64_t, double> dealt, taken;
  std::map<int64_t, int> moves;
  for (const auto& s : script)
    if (s->type == "move" || s->type == "gimmick_move") {
      dealt[s->fromWrestler] += *s->damage;
      taken[s->toWrestler] += *s->damage;
      ++moves[s->fromWrestler];
    }
  // A signature copied from the deck has the deck card's id; the set takes the repeat without
  // harm.
  std::set<int64_t> owned;
  for (const auto& e : in.entrants) {
    for (const auto& c : e.deck) owned.insert(c.cardId);
    if (e.signature) owned.insert(e.signature->cardId);
    if (e.finisher) owned.insert(e.finisher->cardId);
  }
  if (r.entrants.size() != in.entrants.size()) return "entrant count";
  int winners = 0;
  for (size_t i = 0; i < r.entrants.size(); ++i) {
    const auto& e = r.entrants[i];
    if (e.wrestlerId != in.entrants[i].wrestlerId) return "entrant order";
    // The totals are floating point sums, so they may differ by up to 0.05 before it counts as a
    // mismatch.
    if (std::abs(e.damageDealt - dealt[e.wrestlerId]) > 0.05 || std::abs(e.damageTaken - taken[e.wrestlerId]) > 0.05)
      return "damage of " + std::to_string(e.wrestlerId);
    if (e.movesMade != moves[e.wrestlerId]) return "moves of " + std::to_string(e.wrestlerId);
    if (e.winner != (e.wrestlerId == r.winnerId)) return "winner flag";
    winners += e.winner;
    // Only the losers of an over-the-top match carry an elimination order. With four entrants that
    // is three non-zero values and a 0 for the winner; under the other conditions each entrant
    // must have 0.
    if ((e.eliminatedOrder != 0) != (in.winCondition == Cat::kWinOverTheTop && !e.winner)) return "eliminated order";
  }
  if (winners != 1) return "winner count";
  for (int64_t id : r.usedCardIds)
    if (!owned.count(id)) return "a used card that nobody holds";
  // The loser is 0 exactly in a cage match, where the win comes from leaving and not from beating
  // one opponent. Under the other conditions it must be set and differ from the winner.
  if (r.loserId == r.winnerId || (in.winCondition == Cat::kWinEscape) != (r.loserId == 0)) return "loser";
  return "";
}

// What a kind of step looks like across many matches of one win condition.
struct Seen {
  // Totals over the matches counted so far. The shortest length starts at INT_MAX so that the
  // first match replaces it.
  int matches = 0, steps = 0, moves = 0, gimmickMoves = 0;
  int kickOuts = 0, brokenPins = 0, pinWins = 0, submissions = 0;
  int failedEscapes = 0, brokenEscapes = 0, failedEliminations = 0;
  int shortest = INT_MAX, longest = 0;
};

void Count(const Models::MatchReplay& replay, Seen& seen) {
  const auto& script = *replay.match->script;
  ++seen.matches;
  seen.steps += static_cast<int>(script.size());
  seen.shortest = std::min(seen.shortest, static_cast<int>(script.size()));
  seen.longest = std::max(seen.longest, static_cast<int>(script.size()));
  for (const auto& s : script) {
    // A deciding hold is a move as well, so it raises both counters; submit adds 1 or 0.
    if (s->type == "move") seen.moves++, seen.submissions += s->submit;
    if (s->type == "gimmick_move") seen.gimmickMoves++;
    if (s->type == "pin") {
      // The break-up is looked at first: a pin that a third wrestler ruined is neither a win nor a
      // kick-out, though it too has pinned unset.
      if (s->ruinWrestler) seen.brokenPins++;
      else if (s->pinned) seen.pinWins++;
      else seen.kickOuts++;
    }
    // The conditional picks which counter the increment lands on; successful escapes are not
    // counted.
    if (s->type == "escape" && !s->escaped) (s->ruinWrestler ? seen.brokenEscapes : seen.failedEscapes)++;
    if (s->type == "elimination" && !s->isOut) seen.failedEliminations++;
  }
}

TEST(MatchSim, EveryScriptKeepsTheRulesOfItsWinConditionAndReadsThroughTheClientModels) {
  constexpr int kSeeds = 80;
  // Counted across the whole test, not per condition, so a simulator that breaks everywhere stops
  // after about five reports, not hundreds of full scripts.
  int failures = 0;
  for (int wc = Cat::kWinPinOrSubmission; wc <= Cat::kWinEscape; ++wc) {
    // Matches of two are kept apart from larger ones, because a break-up needs a third wrestler
    // and the length limits differ.
    Seen single, multi;
    for (int n = 2; n <= kMaxEntrants; ++n) {
      for (uint64_t seed = 0; seed < kSeeds && failures < 5; ++seed) {
        const SimInput in = RandomMatch(wc, n, seed);
        std::string error;
        auto r = SimulateMatch(in, &error);
        ASSERT_TRUE(r) << error;
        const std::string where = "win condition " + std::to_string(wc) + ", " + std::to_string(n) +
                                  " entrants, seed " + std::to_string(seed) + "\n" + r->script;
        std::string why;
        auto replay = SimCheck::ReadReplay(SimCheck::ReplayJson(Ids(in), wc, r->moveCardIds, r->script), why);
        // The checks below dereference the replay, so a script that does not build ends the round
        // for this seed here.
        if (!replay) {
          ADD_FAILURE() << why << "\n" << where, ++failures;
          continue;
        }
        const std::string broken = SimCheck::FirstBrokenRule(*replay);
        // The comma puts the count under the same if as the failure, so failures rises only when
        // something was reported.
        if (!broken.empty()) ADD_FAILURE() << broken << "\n" << where, ++failures;
        const std::string mismatch = ResultMismatch(in, *r, *replay);
        if (!mismatch.empty()) ADD_FAILURE() << "the result disagrees with the script: " << mismatch << "\n" << where, ++failures;
        // Searching the raw text is enough, since the name turns up only where a weapon step was
        // written. Gimmicks 1 and 2 are the ones that allow such steps; 0 must give none.
        const bool gimmickMoves = r->script.find("gimmick_move") != std::string::npos;
        if (gimmickMoves && in.gimmick != 1 && in.gimmick != 2) ADD_FAILURE() << "a weapon in a plain match\n" << where, ++failures;
        Count(*replay, n == 2 ? single : multi);
      }
    }
    // Every kind of step the condition has turns up, and matches stay watchable.
    const std::string c = "win condition " + std::to_string(wc);
    // Start and end take two steps, so a shortest match of 6 leaves at least four between them.
    // Moves are judged as an average of three a match, so a single match may have fewer.
    for (const Seen* s : {&single, &multi}) {
      EXPECT_GE(s->shortest, 6) << c;
      EXPECT_GT(s->gimmickMoves, 0) << c;
      EXPECT_GE(s->moves, 3 * s->matches) << c;
    }
    EXPECT_LE(single.longest, 30) << c;
    EXPECT_LE(multi.longest, 70) << c;
    // The average is tested by multiplying, not dividing: 80 matches of two must have between 640
    // and 1600 steps together.
    EXPECT_GE(single.steps, 8 * single.matches) << c;
    EXPECT_LE(single.steps, 20 * single.matches) << c;
    if (wc == Cat::kWinPinOrSubmission || wc == Cat::kWinPinfall) {
      EXPECT_GT(single.kickOuts + multi.kickOuts, 0) << c;
      // A pin broken up needs somebody besides the two in it, so it must occur in the larger
      // matches and can never occur with two.
      EXPECT_GT(multi.brokenPins, 0) << c;
      EXPECT_EQ(single.brokenPins, 0) << c;
    }
    if (wc == Cat::kWinPinOrSubmission) {
      EXPECT_GT(single.submissions + multi.submissions, 0) << c;
      // Where both endings are allowed, pins must stay the more common one.
      EXPECT_GT(single.pinWins + multi.pinWins, single.submissions + multi.submissions) << c;
    }
    if (wc == Cat::kWinSubmission) {
      // Submission is the only way to win here, and the deciding hold is the only move marked
      // submit, so there is exactly one for each match.
      EXPECT_EQ(single.submissions + multi.submissions, single.matches + multi.matches);
    }
    if (wc == Cat::kWinOverTheTop) {
      EXPECT_GT(single.failedEliminations + multi.failedEliminations, 0);
    }
    if (wc == Cat::kWinEscape) {
      EXPECT_GT(single.failedEscapes + multi.failedEscapes, 0);
      EXPECT_GT(multi.brokenEscapes, 0);
      EXPECT_EQ(single.brokenEscapes, 0);
    }
  }
}

// The checker above is only worth its word if it refuses what the player could not show.
TEST(MatchSim, TheScriptCheckRefusesEveryKindOfBrokenScript) {
  // Shared pieces of the scripts below. The hit takes 20 from the starting health of 200 and
  // leaves 180, so it passes the health rule and the complaint comes from the step after it.
  const std::string start = R"({"type":"start_match","isElimination":false},)";
  const std::string startElim = R"({"type":"start_match","isElimination":true},)";
  const std::string hit = R"({"type":"move","from_wrestler":1,"to_wrestler":2,"move_card_id":3,"move_card_damage":9,)"
                          R"("damage":20,"to_wrestler_health":180,"from_wrestler_mom":1.2,"to_wrestler_mom":1},)";
  struct Row {
    int wc;
    int entrants;  // wrestler ids 1..entrants
    std::string script;
    const char* broken;  // part of the expected complaint; "" = a good script
  };
  // The checker stops at the first broken rule, so each script is sound up to the fault its row is
  // about. A row changed to break something earlier would get another complaint and fail. The
  // first row is the good script that shows the pieces themselves pass.
  const std::vector<Row> rows = {
      {3, 2, "[" + start + hit + R"({"type":"pin","from_wrestler":1,"to_wrestler":2,"pinned":true},{"type":"end_match","winner":1}])", ""},
      {3, 2, "[" + hit + R"({"type":"end_match","winner":1}])", "does not start"},
      {3, 2, "[" + start + hit + R"({"type":"pin","from_wrestler":1,"to_wrestler":2,"pinned":true}])", "does not end"},
      {3, 2, "[" + start + hit + R"({"type":"pin","from_wrestler":1,"to_wrestler":2,"pinned":true},{"type":"end_match","winner":2}])", "does not name 1"},
      {3, 2, "[" + start + R"({"type":"move","from_wrestler":1,"to_wrestler":9,"move_card_id":3,"damage":1,"to_wrestler_health":199,"from_wrestler_mom":1,"to_wrestler_mom":1},)" R"({"type":"end_match","winner":1}])", "not an entrant"},
      {1, 2, "[" + start + R"({"type":"move","from_wrestler":1,"to_wrestler":2,"move_card_id":4,"damage":1,"to_wrestler_health":199,"from_wrestler_mom":1,"to_wrestler_mom":1},)" R"({"type":"end_match","winner":1}])", "not listed"},
      {1, 2, "[" + start + R"({"type":"move","from_wrestler":1,"to_wrestler":2,"move_card_id":3,"damage":1,"to_wrestler_health":199,"from_wrestler_mom":1},)" R"({"type":"end_match","winner":1}])", "without damage"},
      {1, 2, "[" + start + R"({"type":"move","from_wrestler":1,"to_wrestler":2,"move_card_id":3,"damage":1,"to_wrestler_health":199,"from_wrestler_mom":2.5,"to_wrestler_mom":1},)" R"({"type":"end_match","winner":1}])", "momentum"},
      {1, 2, "[" + start + R"({"type":"move","from_wrestler":1,"to_wrestler":2,"move_card_id":3,"damage":1,"to_wrestler_health":150,"from_wrestler_mom":1,"to_wrestler_mom":1},)" R"({"type":"end_match","winner":1}])", "after 1"},
      {1, 2, "[" + start + R"({"type":"gimmick_move","from_wrestler":1,"to_wrestler":2,"gimmick_move_card_id":7,"damage":1,"to_wrestler_health":199,"from_wrestler_mom":1,"to_wrestler_mom":1},)" R"({"type":"end_match","winner":1}])", "no picture"},
      {4, 2, "[" + start + hit + R"({"type":"pin","from_wrestler":1,"to_wrestler":2,"pinned":true},{"type":"end_match","winner":1}])", "a pin under"},
      {4, 2, "[" + start + hit + R"({"type":"end_match","winner":1}])", "hold"},
      {1, 3, "[" + start + hit + R"({"type":"pin","from_wrestler":1,"to_wrestler":2,"pinned":true,"ruin_wrestler":3},{"type":"end_match","winner":1}])", "broken-up attempt succeeds"},
      {1, 2, "[" + start + hit + R"({"type":"pin","from_wrestler":1,"to_wrestler":2,"ruin_wrestler":1},{"type":"pin","from_wrestler":1,"to_wrestler":2,"pinned":true},{"type":"end_match","winner":1}])", "one of the two"},
      {1, 2, "[" + start + hit + R"({"type":"pin","from_wrestler":2,"to_wrestler":1,"pinned":true},{"type":"end_match","winner":1}])", "does not name 2"},
      {2, 3, "[" + startElim + hit + R"({"type":"elimination","from_wrestler":1,"to_wrestler":2,"out":true},)" R"({"type":"pin","from_wrestler":1,"to_wrestler":3,"ruin_wrestler":2},{"type":"end_match","winner":1}])", "a pin under"},
      {2, 3, "[" + startElim + hit + R"({"type":"elimination","from_wrestler":1,"to_wrestler":2,"out":true},)" R"({"type":"elimination","from_wrestler":2,"to_wrestler":3,"out":true},{"type":"end_match","winner":1}])", "has left the ring"},
      {2, 3, "[" + startElim + hit + R"({"type":"elimination","from_wrestler":1,"to_wrestler":2,"out":true},{"type":"end_match","winner":1}])", "others still"},
      {2, 2, "[" + start + hit + R"({"type":"elimination","from_wrestler":1,"to_wrestler":2,"out":true},{"type":"end_match","winner":1}])", "isElimination"},
      {5, 2, "[" + start + hit + R"({"type":"escape","from_wrestler":1,"to_wrestler":2,"escaped":true},{"type":"end_match","winner":1}])", "two wrestlers"},
      {5, 2, "[" + start + hit + R"({"type":"escape","from_wrestler":1,"to_wrestler":1,"escaped":true},{"type":"end_match","winner":2}])", "does not name 1"},
      {5, 2, "[" + start + hit + R"({"type":"escape","from_wrestler":1,"to_wrestler":1,"escaped":false,"ruin_wrestler":2},)" R"({"type":"escape","from_wrestler":1,"to_wrestler":1,"escaped":true},{"type":"end_match","winner":1}])", "only 2 in the ring"},
      {5, 2, "[" + start + hit + R"({"type":"end_match","winner":1}])", "escape"},
      {3, 2, "[" + start + hit + R"({"type":"escape","from_wrestler":1,"to_wrestler":1,"escaped":true},{"type":"end_match","winner":1}])", "an escape under"},
      {1, 2, "[" + start + hit + R"({"type":"taunt"},{"type":"end_match","winner":1}])", "unknown step type"},
      {1, 2, "[" + start + hit + R"({"type":"end_match","winner":1},{"type":"end_match","winner":1}])", "before the end"},
  };
  for (const auto& row : rows) {
    std::vector<int64_t> ids;
    for (int i = 1; i <= row.entrants; ++i) ids.push_back(i);
    std::string why;
    // Only move card 3 is listed in the replay, which is why the row that plays move 4 is refused
    // as not listed.
    auto replay = SimCheck::ReadReplay(SimCheck::ReplayJson(ids, row.wc, {3}, row.script), why);
    // Even the broken scripts must build as models, unknown step type included; what is tested
    // here is the rules and not the parsing.
    ASSERT_TRUE(replay) << why << "\n" << row.script;
    const std::string broken = SimCheck::FirstBrokenRule(*replay);
    // A good script needs a branch of its own: searching for no text succeeds in whatever the
    // checker says, so only the comparison proves that there was no complaint.
    if (*row.broken == 0)
      EXPECT_EQ(broken, "") << row.script;
    else
      EXPECT_NE(broken.find(row.broken), std::string::npos) << "got \"" << broken << "\" for\n" << row.script;
  }
}

TEST(MatchSim, AMatchIsReplayedExactlyFromItsSeed) {
  std::set<std::string> scripts;
  for (uint64_t seed = 0; seed < 20; ++seed) {
    // The roster is the same each time, rolled from seed 1; only the simulation's own seed
    // changes, so differences between scripts come from that seed alone.
    SimInput in = RandomMatch(Cat::kWinPinOrSubmission, 4, 1);
    in.seed = seed;
    const auto a = SimulateMatch(in);
    const auto b = SimulateMatch(in);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->script, b->script);
    EXPECT_EQ(a->winnerId, b->winnerId);
    scripts.insert(a->script);
  }
  // Two of the twenty may coincide by chance; more would mean that the seed hardly matters.
  EXPECT_GE(scripts.size(), 18u);  // other seeds, other matches
}

TEST(MatchSim, RefusesWhatItCannotPlayWithAReason) {
  const SimInput good = RandomMatch(Cat::kWinPinfall, 3, 5);
  struct Row {
    const char* what;
    // The lambdas capture nothing, so they convert to this plain function pointer.
    void (*spoil)(SimInput&);
  };
  // Each row spoils one thing in a good match of three. Cards are written as card id, move id,
  // kind, damage and highest damage, so {1, 25, 1, 10, 12} asks for move 25 and {1, 3, 1, -1, 12}
  // has a damage of -1.
  const std::vector<Row> rows = {
      {"entrants", [](SimInput& in) { in.entrants.resize(1); }},
      {"entrants", [](SimInput& in) { in.entrants.resize(kMaxEntrants + 1, in.entrants[0]); }},
      {"entered twice", [](SimInput& in) { in.entrants[2].wrestlerId = in.entrants[0].wrestlerId; }},
      {"out of range", [](SimInput& in) { in.entrants[1].wrestlerId = 0; }},
      {"out of range", [](SimInput& in) { in.entrants[1].wrestlerId = int64_t{INT32_MAX} + 1; }},
      {"win condition", [](SimInput& in) { in.winCondition = 0; }},
      {"win condition", [](SimInput& in) { in.winCondition = 6; }},
      {"style", [](SimInput& in) { in.entrants[0].style = 5; }},
      {"not in the catalogue", [](SimInput& in) { in.entrants[0].deck.push_back({1, 25, 1, 10, 12}); }},
      {"not in the catalogue", [](SimInput& in) { in.entrants[0].finisher = SimCard{1, 0, 2, 10, 12}; }},
      {"kind", [](SimInput& in) { in.entrants[0].signature = SimCard{1, 3, 3, 10, 12}; }},
      {"damage", [](SimInput& in) { in.entrants[0].deck.push_back({1, 3, 1, -1, 12}); }},
  };
  // The unspoilt match has to be playable; otherwise the refusals below could have a cause other
  // than the row's change.
  ASSERT_TRUE(SimulateMatch(good));
  for (const auto& row : rows) {
    SimInput in = good;
    row.spoil(in);
    std::string error;
    EXPECT_FALSE(SimulateMatch(in, &error)) << row.what;
    EXPECT_NE(error.find(row.what), std::string::npos) << error;
    // The reason is optional: a refusal without an error pointer must still come back as an empty
    // result.
    EXPECT_FALSE(SimulateMatch(in)) << "without a place for the reason: " << row.what;
  }
}

// Has one value for each statistic and no cards, so it fights with the catalogue moves of its
// style.
SimEntrant Wrestler(int64_t id, int style, int stat) {
  SimEntrant e;
  e.wrestlerId = id;
  e.style = style;
  for (int& s : e.stats) s = stat;
  return e;
}

// How often the first of two entrants wins over many seeds.
double FirstWins(const SimEntrant& a, const SimEntrant& b, int winCondition, int matches = 300) {
  int wins = 0;
  for (int seed = 0; seed < matches; ++seed) {
    SimInput in;
    in.winCondition = winCondition;
    in.seed = static_cast<uint64_t>(seed);
    in.entrants = {a, b};
    wins += SimulateMatch(in)->winnerId == a.wrestlerId;
  }
  return static_cast<double>(wins) / matches;
}

TEST(MatchSim, StatisticsAndCardsDecideWhoUsuallyWins) {
  const SimEntrant veteran = Wrestler(1, Cat::kBrawler, 90);
  const SimEntrant rookie = Wrestler(2, Cat::kBrawler, 15);
  for (int wc = Cat::kWinPinOrSubmission; wc <= Cat::kWinEscape; ++wc) {
    // Both orders are played, so an advantage from standing first in the list cannot pass for
    // skill. Of 300 matches the veteran must win at least 211 when listed first, and the rookie
    // fewer than 90 when it is.
    EXPECT_GT(FirstWins(veteran, rookie, wc), 0.7) << wc;
    EXPECT_LT(FirstWins(rookie, veteran, wc), 0.3) << wc;
  }
  // Equal wrestlers: heavy cards beat light ones, and a finisher helps.
  SimEntrant heavy = Wrestler(1, Cat::kPowerhouse, 50), light = Wrestler(2, Cat::kPowerhouse, 50);
  // Style and statistics are equal, so the cards make the difference: printed damages of 14 and 13
  // against 4 and 5.
  heavy.deck = {{1, 6, 1, 14, 14}, {2, 21, 1, 13, 13}};
  light.deck = {{3, 13, 1, 4, 10}, {4, 2, 1, 5, 11}};
  EXPECT_GT(FirstWins(heavy, light, Cat::kWinPinfall), 0.7);
  SimEntrant closer = light;
  // The copy needs a new id, because a wrestler entered twice is refused.
  closer.wrestlerId = 3;
  closer.finisher = SimCard{5, 17, 2, 26, 26};
  EXPECT_GT(FirstWins(closer, light, Cat::kWinPinfall), 0.55);
}

TEST(MatchSim, CardsArePlayedAsHeldAndAnEmptyDeckFightsWithItsStylesMoves) {
  SimEntrant carded = Wrestler(1, Cat::kTechnical, 60), bare = Wrestler(2, Cat::kHighFlyer, 60);
  // The four cards have different moves and different damages, so a card played with another
  // card's value would show up in the map below.
  carded.deck = {{101, 8, 1, 9, 9}, {102, 3, 1, 12, 12}};
  carded.signature = SimCard{103, 4, 1, 13, 13};
  carded.finisher = SimCard{104, 23, 2, 24, 24};
  std::map<int, std::set<int>> printedByMove;  // move id -> damages printed for it
  std::set<int64_t> used;
  std::set<int> bareMoves;
  // There must be enough matches for each held card and each high-flyer move to turn up at least
  // once, since the sets are compared for equality at the end.
  for (uint64_t seed = 0; seed < 150; ++seed) {
    SimInput in;
    in.winCondition = Cat::kWinPinfall;
    in.seed = seed;
    in.entrants = {carded, bare};
    auto r = SimulateMatch(in);
    ASSERT_TRUE(r);
    used.insert(r->usedCardIds.begin(), r->usedCardIds.end());
    std::string why;
    auto replay = SimCheck::ReadReplay(SimCheck::ReplayJson({1, 2}, in.winCondition, r->moveCardIds, r->script), why);
    ASSERT_TRUE(replay) << why;
    for (const auto& s : *replay->match->script) {
      // Weapon steps name their card in another field and belong to nobody's deck, so they are
      // left out.
      if (s->type != "move") continue;
      if (s->fromWrestler == 1) printedByMove[s->moveCardID].insert(s->moveCardDamage);
      if (s->fromWrestler == 2) bareMoves.insert(s->moveCardID);
    }
  }
  // The carded wrestler plays its own four cards, each with its own printed damage.
  const std::map<int, std::set<int>> held = {{8, {9}}, {3, {12}}, {4, {13}}, {23, {24}}};
  EXPECT_EQ(printedByMove, held);
  // Equality works both ways: each of the four cards was used, and the wrestler without cards
  // added no id of its own.
  EXPECT_EQ(used, (std::set<int64_t>{101, 102, 103, 104}));
  // The bare one plays the high-flyer moves of the catalogue, the finisher among them.
  std::set<int> highFlyer;
  // The index in the catalogue plus 1 is the move id, as the scripts write it.
  for (size_t i = 0; i < Cat::kMoves.size(); ++i)
    if (Cat::kMoves[i].style == Cat::kHighFlyer) highFlyer.insert(static_cast<int>(i) + 1);
  EXPECT_EQ(bareMoves, highFlyer);
}

}  // namespace
}  // namespace GameServer::Sim
