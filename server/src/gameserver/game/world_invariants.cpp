/*
 * Audits a world with one SQL query per rule, each selecting the rows that break it, so a sound
 * world yields no rows at all. Each query sits in its own block, its object ends there, and its
 * hits become readable lines appended to one shared list. The checks do not depend on one another
 * and none stops the run, so a single fault, such as a wrong coin row, can show up under more than
 * one rule.
 */
#include "gameserver/game/world_invariants.h"

#include <algorithm>

#include "gameserver/rules.h"
#include "gameserver/store/db.h"

namespace GameServer {

namespace {
// Bound as the LIMIT of each query, so a widespread fault gives a few sample rows per rule and not
// a line for the whole table.
constexpr int kShownPerKind = 5;
}

std::vector<std::string> BrokenInvariants(Db& db) {
  std::vector<std::string> broken;
  auto id = [](int64_t v) { return std::to_string(v); };

  // Every row starts from the balance the row before it left (0 for the first), and
  // ends at that plus its amount: so every balance is the sum of the amounts so far.
  {
    // LAG reads the new_balance of the same user's row before, by id, with 0 for the first. Rows 0
    // +100 = 100 and then 90 -30 = 60 report the second one, because 90 is not the 100 before it.
    auto q = db.Run(
        "SELECT id, user_id, old_balance, amount, new_balance, previous FROM ("
        "  SELECT id, user_id, old_balance, amount, new_balance,"
        "         LAG(new_balance, 1, 0) OVER (PARTITION BY user_id ORDER BY id) AS previous"
        "  FROM coin_transactions)"
        " WHERE old_balance <> previous OR new_balance <> old_balance + amount ORDER BY id LIMIT ?",
        kShownPerKind);
    while (q.Next())
      broken.push_back("coin transaction " + id(q.Int(0)) + " of user " + id(q.Int(1)) + " goes from " +
                       id(q.Int(2)) + " by " + id(q.Int(3)) + " to " + id(q.Int(4)) + ", but the balance before it was " +
                       id(q.Int(5)));
  }
  {
    // The subquery finds each user's last row by highest id and the sum of all their amounts.
    // Amounts of +100 and -30 must end at 70; a last balance of 60 is reported with both figures.
    // When the chain above holds, this holds too.
    auto q = db.Run(
        "SELECT t.user_id, t.new_balance, s.total FROM coin_transactions t"
        " JOIN (SELECT user_id, SUM(amount) AS total, MAX(id) AS last FROM coin_transactions GROUP BY user_id) s"
        " ON t.id = s.last WHERE t.new_balance <> s.total ORDER BY t.user_id LIMIT ?",
        kShownPerKind);
    while (q.Next())
      broken.push_back("user " + id(q.Int(0)) + " has a balance of " + id(q.Int(1)) +
                       " but their coin transactions add up to " + id(q.Int(2)));
  }
  {
    // Both ends are tested, so a row that starts below zero is reported even when its amount
    // brings it back up.
    auto q = db.Run(
        "SELECT id, user_id, old_balance, new_balance FROM coin_transactions"
        " WHERE old_balance < 0 OR new_balance < 0 ORDER BY id LIMIT ?",
        kShownPerKind);
    while (q.Next())
      broken.push_back("coin transaction " + id(q.Int(0)) + " of user " + id(q.Int(1)) + " leaves a negative balance (" +
                       id(q.Int(2)) + " to " + id(q.Int(3)) + ")");
  }
  {
    // Computer rosters are exempt from the limit, and retired or fired wrestlers take no place.
    // Offered wrestlers have no user_id and drop out at the join. A roster exactly at the limit
    // passes.
    auto q = db.Run(
        "SELECT w.user_id, COUNT(*) FROM wrestlers w JOIN users u ON u.id = w.user_id"
        " WHERE u.is_computer = 0 AND w.retired = 0 AND w.fired = 0"
        " GROUP BY w.user_id HAVING COUNT(*) > ? ORDER BY w.user_id LIMIT ?",
        Rules::kRosterLimit, kShownPerKind);
    while (q.Next())
      broken.push_back("user " + id(q.Int(0)) + " has " + id(q.Int(1)) + " active wrestlers, more than " +
                       id(Rules::kRosterLimit));
  }
  // Move cards: a card sits only with a wrestler of its own roster, a deck holds no more
  // than its limit, a signature is a regular card and a finisher a finisher card.
  {
    // IS NOT compares NULL as a value: a card held by a wrestler without an owner is reported,
    // where <> would give NULL and hide the row.
    auto q = db.Run(
        "SELECT w.user_id, d.wrestler_id, c.id, c.user_id FROM wrestler_move_cards d JOIN user_move_cards c"
        " ON c.id = d.user_move_card_id JOIN wrestlers w ON w.id = d.wrestler_id"
        " WHERE w.user_id IS NOT c.user_id ORDER BY d.id LIMIT ?",
        kShownPerKind);
    // Such an ownerless wrestler is printed as user 0.
    while (q.Next())
      broken.push_back("user " + id(q.IsNull(0) ? 0 : q.Int(0)) + " has wrestler " + id(q.Int(1)) +
                       " holding move card " + id(q.Int(2)) + " of another roster's collection (" + id(q.Int(3)) + ")");
  }
  {
    // Role 0 is a plain deck slot; the signature and finisher do not count towards the limit.
    auto q = db.Run(
        "SELECT w.user_id, d.wrestler_id, COUNT(*) FROM wrestler_move_cards d JOIN wrestlers w ON w.id = d.wrestler_id"
        " WHERE d.role = 0 GROUP BY d.wrestler_id HAVING COUNT(*) > ? ORDER BY d.wrestler_id LIMIT ?",
        Rules::kDeckMax, kShownPerKind);
    while (q.Next())
      broken.push_back("user " + id(q.Int(0)) + " has wrestler " + id(q.Int(1)) + " with " + id(q.Int(2)) +
                       " deck cards, more than " + id(Rules::kDeckMax));
  }
  {
    // Roles 0 and 1 need card type 1 and role 2 needs type 2. A role outside 0 to 2 matches
    // neither half and is not reported here.
    auto q = db.Run(
        "SELECT w.user_id, d.wrestler_id, d.role, m.move_card_type_id FROM wrestler_move_cards d"
        " JOIN wrestlers w ON w.id = d.wrestler_id JOIN user_move_cards c ON c.id = d.user_move_card_id"
        " JOIN move_cards m ON m.id = c.move_card_id"
        " WHERE (d.role IN (0, 1) AND m.move_card_type_id <> 1) OR (d.role = 2 AND m.move_card_type_id <> 2)"
        " ORDER BY d.id LIMIT ?",
        kShownPerKind);
    const char* roles[] = {"deck card", "signature", "finisher"};
    // The clamp keeps the index inside the three names whatever role a row holds.
    while (q.Next())
      broken.push_back("user " + id(q.Int(0)) + " has wrestler " + id(q.Int(1)) + " with a " +
                       roles[std::clamp<int64_t>(q.Int(2), 0, 2)] + " of move kind " + id(q.Int(3)));
  }
  // Gear: a wrestler wears gear of its own body's family, or its avatar would not show it.
  {
    auto q = db.Run(
        "SELECT w.user_id, w.id, g.key_name FROM wrestlers w JOIN bodies b ON b.id = w.body_id"
        " JOIN gears g ON g.id = w.gear_id WHERE g.wrestler_type_id <> b.wrestler_type_id ORDER BY w.id LIMIT ?",
        kShownPerKind);
    while (q.Next())
      broken.push_back("user " + id(q.IsNull(0) ? 0 : q.Int(0)) + " has wrestler " + id(q.Int(1)) + " wearing " +
                       q.Text(2) + ", gear of another family");
  }
  return broken;
}

}  // namespace GameServer
