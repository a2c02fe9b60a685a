// Entering and leaving shows: the refusals (with nothing moved), entry fees taken at entry
// and refunded on withdrawal, typed fees ignored where a show asks for none, a card that
// takes no more entries than it has places, and the draw returning an entry it cannot place.
#include "gameserver/game/wrestler_factory.h"
#include "gameserver/rules.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

using GameServer::Rules::kStatusNoCoins;
using GameServer::Rules::kStatusRefused;

class ShowEntryRules : public ServerFixture {
 protected:
  // What a refused call must leave alone.
  struct Footprint {
    int64_t balance, transactions, entries, news;
    bool operator==(const Footprint&) const = default;
  };
  Footprint Of(Player& p) {
    return {p.Balance(), CountRows("SELECT COUNT(*) FROM coin_transactions WHERE user_id = ?", p.id()),
            CountRows("SELECT COUNT(*) FROM show_entries WHERE user_id = ?", p.id()),
            CountRows("SELECT COUNT(*) FROM news WHERE user_id = ?", p.id())};
  }
  // Named wrestlers of the player's roster, written straight into the world.
  std::vector<int64_t> AddWrestlers(const Player& p, int count) {
    return WithWorld([&](GameServer::Db& db) {
      std::mt19937_64 rng(7);
      std::vector<int64_t> ids;
      for (int i = 0; i < count; ++i) {
        GameServer::NewWrestler w = GameServer::RollWrestler(rng);
        w.userId = p.id();
        w.name = p.name() + " " + std::to_string(i + 1);
        w.named = true;
        ids.push_back(GameServer::InsertWrestler(db, w, clock_->Now()));
      }
      return ids;
    });
  }
  // An open card of the show, or 0.
  int64_t OpenCardOfShow(Player& p, int showId) {
    Reply r = p.Post("/api/show/getShowsToEnter");
    for (auto card : Items(r.root, "show_cards"))
      if (Int(card["show"], "id") == showId) return Int(card, "id");
    return 0;
  }
  Reply Withdraw(Player& p, int64_t entryId) {
    return p.Post("/api/show/withdrawFromShow", {{"show_entry_id", std::to_string(entryId)}});
  }
  std::vector<std::string> CoinKinds(Player& p) {
    std::vector<std::string> kinds;
    Reply r = p.Post("/api/transaction/getMyCoinTransactionHistory");
    for (auto t : Items(r.root, "coin_transactions")) kinds.push_back(Text(t["type"], "name"));
    return kinds;  // newest first
  }
};

TEST_F(ShowEntryRules, RefusalsSayWhyAndMoveNothing) {
  auto a = Registered("Refused Roster");
  auto other = Registered("Other Roster");
  auto ids = AddWrestlers(*a, 3);
  int64_t retired = ids[0], entered = ids[1], fresh = ids[2];
  int64_t strangers = AddWrestlers(*other, 1)[0];
  ASSERT_EQ(a->Post("/api/wrestler/retireWrestler", {{"wrestler_id", std::to_string(retired)}}).Status(), 0);
  int64_t free = OpenCard(*a, 0), feeCard = OpenCard(*a, 1);
  ASSERT_GT(free, 0);
  ASSERT_GT(feeCard, 0);
  Reply first = Enter(*a, entered, free);
  ASSERT_EQ(first.Status(), 0) << first.body;
  int64_t second = 0;
  Reply open = a->Post("/api/show/getShowsToEnter");
  for (auto card : Items(open.root, "show_cards"))
    if (Int(card, "id") != free && Int(card["show"], "entry_fee") == 0) second = Int(card, "id");
  ASSERT_GT(second, 0);

  struct Case {
    const char* what;
    int64_t wrestler, card, fee;
    int status;
    const char* message;
  } cases[] = {
      {"a retired wrestler", retired, free, 0, kStatusRefused, "A retired wrestler cannot enter a show."},
      {"a second entry", entered, second, 0, kStatusRefused, "That wrestler is already entered in an upcoming show."},
      {"a negative fee", fresh, feeCard, -100, kStatusRefused, "The entry fee cannot be negative."},
      {"a fee above the balance", fresh, feeCard, 25001, kStatusNoCoins, "Not enough coins."},
      {"someone else's wrestler", strangers, free, 0, kStatusRefused, "That wrestler is not on your roster."},
      {"an unknown card", fresh, 987654, 0, kStatusRefused, "That show card does not exist."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Footprint before = Of(*a);
    Reply r = Enter(*a, c.wrestler, c.card, c.fee);
    EXPECT_EQ(r.Status(), c.status) << r.body;
    EXPECT_EQ(r.Message(), c.message);
    EXPECT_FALSE(r.Has("show_entry"));
    EXPECT_TRUE(Of(*a) == before);
  }

  // Once the card is drawn, the entry stays: no withdrawal, no refund, no late entries.
  AdvanceTo(TimesOf(free).draw);
  Footprint before = Of(*a);
  Reply late = Withdraw(*a, Int(first["show_entry"], "id"));
  EXPECT_EQ(late.Status(), kStatusRefused);
  EXPECT_EQ(late.Message(), "The matches have been drawn: this entry can no longer be withdrawn.");
  Reply closed = Enter(*a, fresh, free);
  EXPECT_EQ(closed.Message(), "Entries for that show have closed: its matches are drawn.");
  EXPECT_TRUE(Of(*a) == before);
  // Nobody withdraws an entry that is not theirs.
  EXPECT_EQ(Withdraw(*other, Int(first["show_entry"], "id")).Message(), "That show entry is not yours.");
}

TEST_F(ShowEntryRules, FeesAreTakenAtEntryRefundedOnWithdrawalAndTypedOnlyWhereAsked) {
  auto a = Registered("Fee Payers");
  int64_t w = AddWrestlers(*a, 1)[0];
  const int64_t start = a->Balance();
  struct Case {
    const char* what;
    int showId;  // Saturday Showdown asks for a fee, Friday Fury charges 250, Monday Mayhem nothing
    int64_t typed, charged;
  } cases[] = {
      {"a typed fee", 3, 1500, 1500},
      {"a typed fee of nothing", 3, 0, 0},
      {"a fixed fee, whatever was typed", 2, 9999, 250},
      {"a free show, whatever was typed", 1, 700, 0},
      {"a negative fee where none is asked", 1, -5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int64_t card = OpenCardOfShow(*a, c.showId);
    ASSERT_GT(card, 0);
    size_t kindsBefore = CoinKinds(*a).size();
    Reply r = Enter(*a, w, card, c.typed);
    ASSERT_EQ(r.Status(), 0) << r.body;
    EXPECT_EQ(a->Balance(), start - c.charged);
    EXPECT_EQ(CountRows("SELECT entry_fee FROM show_entries WHERE id = ?", Int(r["show_entry"], "id")), c.charged);
    auto kinds = CoinKinds(*a);
    EXPECT_EQ(kinds.size(), kindsBefore + (c.charged ? 1 : 0)) << "one transaction for a fee, none without";
    if (c.charged) {
      EXPECT_EQ(kinds.front(), "Show Entry Fee");
    }
    // The reply's entry carries its card with the show and the entries.
    EXPECT_EQ(Int(r["show_entry"]["show_card"], "id"), card);
    EXPECT_GE(Items(r["show_entry"]["show_card"], "entries").size(), 1u);

    Reply back = Withdraw(*a, Int(r["show_entry"], "id"));
    ASSERT_EQ(back.Status(), 0) << back.body;
    EXPECT_EQ(a->Balance(), start) << "refunded in full";
    if (c.charged) {
      EXPECT_EQ(CoinKinds(*a).front(), "Entry Refund");
    }
    EXPECT_EQ(CountRows("SELECT COUNT(*) FROM show_entries WHERE wrestler_id = ?", w), 0);
  }
}

TEST_F(ShowEntryRules, ACardTakesNoMoreEntriesThanItsPlacesAndTheDrawReturnsWhatItCannotPlace) {
  auto a = Registered("Crowded Roster");
  auto ids = AddWrestlers(*a, 12);
  // Friday Fury: three matches of two.
  int64_t card = OpenCardOfShow(*a, 2);
  ASSERT_GT(card, 0);
  GiveCoins(a->id(), 100000);
  size_t entered = 0;
  Reply refused;
  for (int64_t w : ids) {
    Reply r = Enter(*a, w, card);
    if (r.Status() != 0) {
      refused = std::move(r);
      break;
    }
    ++entered;
  }
  EXPECT_EQ(entered, 6u);
  EXPECT_EQ(refused.Status(), kStatusRefused);
  EXPECT_EQ(refused.Message(), "That show card is full. Try another show.");

  // An entry the card cannot hold (written past the rule) is returned at the draw, fee and all.
  int64_t extra = ids.back();
  WithWorld([&](GameServer::Db& db) {
    db.Do("INSERT INTO show_entries (show_card_id, wrestler_id, user_id, entry_fee, created_at) VALUES (?, ?, ?, 0, ?)",
          card, extra, a->id(), clock_->Now());
    return 0;
  });
  AdvanceTo(TimesOf(card).draw);
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM show_entries WHERE show_card_id = ?", card), 6);
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM match_entries e JOIN matches m ON m.id = e.match_id "
                      "WHERE m.show_card_id = ?",
                      card),
            6);
  Reply news = a->Post("/api/news/getMyNews");
  int returned = 0;
  for (auto item : Items(news.root, "my_news")) returned += Text(item, "title") == "Entry Returned";
  EXPECT_EQ(returned, 1);
}

}  // namespace
}  // namespace ServerTest
