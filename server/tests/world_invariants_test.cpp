// The invariants every world keeps (balances are the sums of their coin transactions,
// none negative, no player's roster over the limit, decks within their rules, gear of
// the wearer's family): a world played normally keeps them, and each kind of damage is
// reported.
#include "gameserver/game/world_invariants.h"
#include "gameserver/http/posted_call.h"
#include "gameserver/http/router.h"
#include "gameserver/rules.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

// Gives the tests below a way to run the checker against the fixture's own world through
// WithWorld.
class WorldInvariants : public ServerFixture {
 protected:
  // Returns the lines the checker reports for the world as it stands now; an empty vector means
  // that no rule was found broken.
  std::vector<std::string> Broken() {
    return WithWorld([](GameServer::Db& db) { return GameServer::BrokenInvariants(db); });
  }
};

// Ends each line with a newline, so the result works as a failure message and as one text to
// search for a fragment.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

// Damages the world one way at a time inside a transaction, runs the checker while the damage is
// visible, then rolls back, so the cases do not depend on their order.
TEST_F(WorldInvariants, APlayedWorldKeepsThemAndEveryKindOfDamageIsReported) {
  auto a = Registered("Sound Roster");
  const int64_t sam = a->HireNamed("Sound Sam");
  ASSERT_GT(sam, 0);
  ASSERT_GT(a->HireNamed("Sound Sue"), 0);
  auto b = Registered("Other Roster");
  ASSERT_GT(b->HireNamed("Other Otto"), 0);
  // Has to hold before any damage is done, or a line found later could not be blamed on its case.
  ASSERT_TRUE(Broken().empty()) << Joined(Broken());

  struct Case {
    const char* what;
    std::string damage;     // SQL run inside a transaction that is rolled back afterwards
    const char* reported;   // a piece of the line that must name it
  };
  const std::string a_id = std::to_string(a->id());
  const std::string samId = std::to_string(sam);
  // A subquery pasted into the damage SQL, so it is evaluated when a case runs and finds the
  // newest transaction of the first player.
  const std::string lastOfA = "(SELECT MAX(id) FROM coin_transactions WHERE user_id = " + a_id + ")";
  // With a last balance of 500, the second case adds a row from 600 to 600 with amount 0, and the
  // negative one adds amount -501 from 500 to -1, so that row's own arithmetic still holds. The
  // two hired wrestlers plus kRosterLimit - 1 moved ones exceed the limit by at least one. The
  // recursive query yields 16 rows, whose damage of 99 lets the second INSERT pick them out again.
  // Role 0 is a deck card and role 1 the signature.
  const Case cases[] = {
      {"a balance that is not the sum", "UPDATE coin_transactions SET new_balance = new_balance + 5 WHERE id = " + lastOfA,
       "but their coin transactions add up to"},
      {"a row that does not start where the last one ended",
       "INSERT INTO coin_transactions (user_id, type_id, amount, old_balance, new_balance, created_at) "
       "SELECT user_id, type_id, 0, new_balance + 100, new_balance + 100, created_at FROM coin_transactions WHERE id = " +
           lastOfA,
       "but the balance before it was"},
      {"a negative balance",
       "PRAGMA ignore_check_constraints = ON; "
       "INSERT INTO coin_transactions (user_id, type_id, amount, old_balance, new_balance, created_at) "
       "SELECT user_id, type_id, -new_balance - 1, new_balance, -1, created_at FROM coin_transactions WHERE id = " +
           lastOfA,
       "leaves a negative balance"},
      {"a roster over the limit",
       "UPDATE wrestlers SET user_id = " + a_id +
           " WHERE id IN (SELECT w.id FROM wrestlers w JOIN users u ON u.id = w.user_id WHERE u.is_computer = 1 AND "
           "w.retired = 0 AND w.fired = 0 LIMIT " + std::to_string(GameServer::Rules::kRosterLimit - 1) + ")",
       "active wrestlers, more than 10"},
      {"a deck over the limit",
       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 16) "
       "INSERT INTO user_move_cards (user_id, move_card_id, damage, created_at) SELECT " + a_id + ", 1, 99, 0 FROM n; "
       "INSERT INTO wrestler_move_cards (wrestler_id, user_move_card_id, role, created_at) SELECT " + samId +
           ", id, 0, 0 FROM user_move_cards WHERE damage = 99",
       "with 16 deck cards, more than 15"},
      {"a finisher as signature",
       "INSERT INTO wrestler_move_cards (wrestler_id, user_move_card_id, role, created_at) SELECT " + samId +
           ", id, 1, 0 FROM user_move_cards WHERE user_id = " + a_id + " AND move_card_id = 17",
       "with a signature of move kind 2"},
      {"another roster's card in a deck",
       "INSERT INTO wrestler_move_cards (wrestler_id, user_move_card_id, role, created_at) SELECT " + samId +
           ", id, 0, 0 FROM user_move_cards WHERE user_id = " + std::to_string(b->id()) + " LIMIT 1",
       "of another roster's collection"},
      {"gear of another family",
       "UPDATE wrestlers SET gear_id = (SELECT g.id FROM gears g JOIN bodies y ON y.id = wrestlers.body_id "
       "WHERE g.wrestler_type_id <> y.wrestler_type_id LIMIT 1) WHERE id = " + samId,
       "gear of another family"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto broken = WithWorld([&](GameServer::Db& db) {
      db.Exec("BEGIN");
      db.Exec(c.damage);
      auto lines = GameServer::BrokenInvariants(db);
      db.Exec("ROLLBACK");
      // SQLite keeps this setting on the connection and ROLLBACK does not undo it, so it is
      // switched back by hand; otherwise the cases after the negative balance would run without
      // CHECK constraints.
      db.Exec("PRAGMA ignore_check_constraints = OFF");
      return lines;
    });
    EXPECT_NE(Joined(broken).find(c.reported), std::string::npos) << Joined(broken);
    for (const auto& line : broken) {
      // The space after the id keeps user 1 from matching a line about user 12.
      bool namesA = line.find("user " + a_id + " ") != std::string::npos;
      EXPECT_TRUE(namesA) << "only the damaged player is named: " << line;
    }
  }
  EXPECT_TRUE(Broken().empty()) << Joined(Broken());
}

TEST(WorldTransactions, CallsInsideAnOpenTransactionAreSavepointsOfIt) {
  GameServer::World world(GameServer::WorldOptions{":memory:", std::make_shared<GameServer::ManualClock>(kPinnedNow), 3});
  GameServer::Router router = GameServer::BuildRouter();
  auto call = [&](const std::string& path, const std::string& body, const std::string& cookie = "") {
    return GameServer::AnswerPost(world, router, {path, "127.0.0.1:1", body, cookie});
  };
  // Takes the world's lock itself, so it must not be called where the lock is already held: one
  // thread cannot lock a std::mutex twice.
  auto players = [&] {
    std::lock_guard<std::mutex> lock(world.Lock());
    return world.db().ScalarInt(0, "SELECT COUNT(*) FROM users WHERE is_computer = 0");
  };
  auto kept = call("/api/session/getNewToken", "name=Kept+Roster&appVersion=1&platform=a");
  ASSERT_NE(kept.body.find("\"status\":0"), std::string::npos) << kept.body;
  // Keeps the text before the first semicolon, such as id=abc from id=abc; Path=/, because a
  // request cookie carries no attributes.
  const std::string cookie = kept.setCookie.substr(0, kept.setCookie.find(';'));
  {
    std::lock_guard<std::mutex> lock(world.Lock());
    // Stays open after the lock is released, so the calls below run inside it.
    world.db().Exec("BEGIN");
  }
  // A call that succeeds commits into the open transaction; one refused half-way rolls
  // back only itself.
  ASSERT_NE(call("/api/session/getNewToken", "name=Later+Roster&appVersion=1&platform=a").body.find("\"status\":0"),
            std::string::npos);
  auto offers = call("/api/wrestler/getWrestlerOffers", "", cookie);
  ASSERT_NE(offers.body.find("\"status\":0"), std::string::npos) << offers.body;
  EXPECT_NE(call("/api/wrestler/hireWrestler", "wrestler_offer_id=999999", cookie).body.find("\"status\":1"),
            std::string::npos);
  // Two players, the kept and the later one: the refused hire has not undone the registration
  // before it.
  EXPECT_EQ(players(), 2);
  {
    std::lock_guard<std::mutex> lock(world.Lock());
    EXPECT_TRUE(GameServer::BrokenInvariants(world.db()).empty());
    world.db().Exec("ROLLBACK");
  }
  // Back as it was: the later player is gone, the first one plays on.
  EXPECT_EQ(players(), 1);
  // The cookie still works because its registration was finished before the outer BEGIN.
  EXPECT_NE(call("/api/user/getCurrentBalance", "", cookie).body.find("\"status\":0"), std::string::npos);
  EXPECT_NE(call("/api/session/getNewToken", "name=Later+Roster&appVersion=1&platform=a").body.find("\"status\":0"),
            std::string::npos);
}

}  // namespace
}  // namespace ServerTest
