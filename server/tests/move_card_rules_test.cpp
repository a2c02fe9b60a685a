// Move cards: the starter set of a new roster; the refusals (each with nothing moved) of
// someone else's cards, slots and wrestlers, of a card used twice, of a full deck, of a
// signature or finisher of the wrong kind, of merges that cannot be made and of short
// balances; what assigning, merging, selling and packs do; a fired wrestler's cards going
// back; and a player's deck played in the ring.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "gameserver/game/card_collection.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/game/wrestler_factory.h"
#include "gameserver/rules.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

namespace Rules = GameServer::Rules;
namespace Cat = GameServer::Catalogue;
using Rules::kStatusNoCoins;
using Rules::kStatusRefused;

// Catalogue ids, counted from 1, so the move itself is kMoves[id - 1]. The tests rely on the
// starter set holding each of these moves, haymaker twice, and on powerbomb being its finisher.
constexpr int kFlyingForearm = 1, kBigBoot = 2, kHaymaker = 3, kGermanSuplex = 4, kPowerbomb = 17;

// One copy as the collection reply tells it. The id names the copy and move names its catalogue
// entry, so two haymakers share a move but not an id.
struct Card {
  int64_t id = 0;
  int64_t move = 0;
  int64_t damage = 0;
  bool assigned = false;
};

// The helpers work in two ways. AddWrestler and AddCards write into the world directly, so a test
// can set its scene without paying for it, while the others go through the API calls under test.
// Tests take their starter cards from what Registered leaves in the collection.
class MoveCardRules : public ServerFixture {
 protected:
  // A named wrestler of the player's roster, written straight into the world.
  int64_t AddWrestler(const Player& p, const std::string& name) {
    return WithWorld([&](GameServer::Db& db) {
      // The fixed seed hands RollWrestler the same sequence of numbers on each call, so a test
      // does not depend on a lucky roll.
      std::mt19937_64 rng(11);
      GameServer::NewWrestler w = GameServer::RollWrestler(rng);
      w.userId = p.id();
      w.name = name;
      w.named = true;
      return GameServer::InsertWrestler(db, w, clock_->Now());
    });
  }
  // Extra cards of one move for the player, at the move's lowest damage.
  std::vector<int64_t> AddCards(const Player& p, int move, int count) {
    return WithWorld([&](GameServer::Db& db) {
      std::vector<int64_t> ids;
      for (int i = 0; i < count; ++i)
        ids.push_back(GameServer::GiveMoveCard(db, p.id(), move, Cat::kMoves[move - 1].minDamage, clock_->Now()));
      return ids;
    });
  }
  std::vector<Card> Collection(Player& p) {
    Reply r = p.Post("/api/movecard/getUserMoveCards");
    EXPECT_EQ(r.Status(), 0) << r.body;
    std::vector<Card> cards;
    for (auto c : Items(r.root, "cards")) {
      bool assigned = false;
      // Read with its error checked, because a missing or mistyped field would otherwise pass for
      // a card not in use.
      EXPECT_EQ(c["assigned"].get_bool().get(assigned), simdjson::SUCCESS);
      cards.push_back({Int(c, "id"), Int(c["move_card"], "id"), Int(c, "damage"), assigned});
    }
    return cards;
  }
  // The ids of the player's cards of one move, oldest first.
  std::vector<int64_t> CardsOf(Player& p, int move) {
    // The order is the reply's own; nothing is sorted here. Callers take at(0), which throws if
    // the player has no card of the move.
    std::vector<int64_t> ids;
    for (const Card& c : Collection(p))
      if (c.move == move) ids.push_back(c.id);
    return ids;
  }
  Reply Assign(Player& p, int64_t wrestler, int64_t card) {
    return p.Post("/api/movecard/assignMoveCard",
                  {{"wrestler_id", std::to_string(wrestler)}, {"user_move_card_id", std::to_string(card)}});
  }
  // The call is the last part of the path, setSignature or setFinisher; both take the same two
  // ids.
  Reply SetSpecial(Player& p, const char* call, int64_t wrestler, int64_t card) {
    return p.Post(std::string("/api/movecard/") + call,
                  {{"user_move_card_id", std::to_string(card)}, {"wrestler_id", std::to_string(wrestler)}});
  }
  Reply Merge(Player& p, int64_t a, int64_t b) {
    return p.Post("/api/movecard/mergeMoveCards",
                  {{"user_move_card_a_id", std::to_string(a)}, {"user_move_card_b_id", std::to_string(b)}});
  }
  Reply Sell(Player& p, int64_t card) {
    return p.Post("/api/movecard/sellMoveCard", {{"user_move_card_id", std::to_string(card)}});
  }
  // GiveCoins takes a difference, so this adds what is lacking or takes off what is too much: from
  // 500 to 99 it passes -401.
  void SetBalance(Player& p, int64_t coins) { GiveCoins(p.id(), coins - p.Balance()); }

  // What a refused call must leave alone: coins, cards and every deck slot.
  struct Footprint {
    int64_t balance, transactions, cards, slots;
    bool operator==(const Footprint&) const = default;
  };
  // Slots are counted over the whole table and not for this player alone, so a slot wrongly made
  // or removed on either side shows in the print of both players.
  Footprint Of(Player& p) {
    return {p.Balance(), CountRows("SELECT COUNT(*) FROM coin_transactions WHERE user_id = ?", p.id()),
            CountRows("SELECT COUNT(*) FROM user_move_cards WHERE user_id = ?", p.id()),
            CountRows("SELECT COUNT(*) FROM wrestler_move_cards WHERE id > ?", 0)};
  }
};

TEST_F(MoveCardRules, ANewRosterStartsWithFiveRegularCardsOfFourMovesAndAFinisherGivenFree) {
  auto a = Registered("Starter Roster");
  std::vector<Card> cards = Collection(*a);
  std::map<int64_t, int> copies;
  int finishers = 0;
  for (const Card& c : cards) {
    // The finisher is counted apart, so copies holds regular cards alone.
    const auto& move = Cat::kMoves.at(static_cast<size_t>(c.move - 1));
    if (move.kind == Cat::kFinisherMove)
      ++finishers;
    else
      ++copies[c.move];
    EXPECT_EQ(c.damage, move.minDamage) << move.name;
    EXPECT_LT(c.damage, move.maxDamage) << move.name << " leaves room to grow by merging";
    EXPECT_FALSE(c.assigned);
  }
  EXPECT_EQ(finishers, 1);
  // Together these counts fix the set: four moves with one of them held twice make 2 + 1 + 1 + 1 =
  // 5 regular cards, and the finisher makes six.
  EXPECT_EQ(copies.size(), 4u);
  EXPECT_EQ(std::count_if(copies.begin(), copies.end(), [](const auto& m) { return m.second == 2; }), 1)
      << "one move twice, so that a first merge is possible";
  EXPECT_EQ(cards.size(), 6u);
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM coin_transactions WHERE user_id = ?", a->id()), 1)
      << "only the starting balance: the cards are a gift";
  EXPECT_EQ(a->Balance(), Rules::kStartingBalance);
}

TEST_F(MoveCardRules, RefusalsSayWhyAndMoveNothing) {
  auto a = Registered("Card Keepers");
  auto b = Registered("Card Strangers");
  // w gets the full deck and the signature, while w2 stays empty, so a refusal for w2 cannot come
  // from a full deck or a taken slot.
  const int64_t w = AddWrestler(*a, "Keeper Kim"), w2 = AddWrestler(*a, "Keeper Kai");
  const int64_t strangersWrestler = AddWrestler(*b, "Stranger Sol");
  const int64_t forearm = CardsOf(*a, kFlyingForearm).at(0), boot = CardsOf(*a, kBigBoot).at(0);
  const std::vector<int64_t> haymakers = CardsOf(*a, kHaymaker);
  const int64_t suplex = CardsOf(*a, kGermanSuplex).at(0), powerbomb = CardsOf(*a, kPowerbomb).at(0);
  const int64_t strangersCard = CardsOf(*b, kFlyingForearm).at(0);
  // w's deck holds the forearm and fourteen chops; its signature is the boot.
  ASSERT_EQ(Assign(*a, w, forearm).Status(), 0);
  // The forearm and kDeckMax - 1 chops fill the deck exactly, so the next card is the first one
  // too many.
  for (int64_t chop : AddCards(*a, 8, Rules::kDeckMax - 1)) ASSERT_EQ(Assign(*a, w, chop).Status(), 0);
  // Done with the deck already full: its success shows that a signature does not take one of the
  // deck's places.
  ASSERT_EQ(SetSpecial(*a, "setSignature", w, boot).Status(), 0);
  Reply strangersDeck = Assign(*b, strangersWrestler, strangersCard);
  ASSERT_EQ(strangersDeck.Status(), 0) << strangersDeck.body;
  // The id of the slot, not of the card in it; removeMoveCard goes by slot.
  const int64_t strangersSlot = Int(Items(strangersDeck.root, "cards").at(0), "id");
  // A copy of a move already at its full damage, and its twin.
  const auto fullBoots = WithWorld([&](GameServer::Db& db) {
    // Two copies are needed, since a merge of one card with itself is refused for another reason.
    std::vector<int64_t> ids;
    for (int i = 0; i < 2; ++i)
      ids.push_back(GameServer::GiveMoveCard(db, a->id(), kBigBoot, Cat::kMoves[kBigBoot - 1].maxDamage, clock_->Now()));
    return ids;
  });
  // A free twin of the forearm in w's deck, so the merge of the two has nothing against it but the
  // card in use.
  const int64_t spareForearm = AddCards(*a, kFlyingForearm, 1).at(0);

  // These helpers return the call instead of making it, so that it runs inside the loop after its
  // footprint is taken. The ids are captured by value because the parameters are gone once the
  // helper returns; the player is captured by reference and outlives the table.
  auto assign = [&](int64_t wrestler, int64_t card) { return [&, wrestler, card] { return Assign(*a, wrestler, card); }; };
  auto special = [&](const char* call, int64_t wrestler, int64_t card) {
    return [&, call, wrestler, card] { return SetSpecial(*a, call, wrestler, card); };
  };
  auto merge = [&](int64_t x, int64_t y) { return [&, x, y] { return Merge(*a, x, y); }; };
  struct Case {
    const char* what;
    std::function<Reply()> call;
    int status;
    const char* message;  // a piece of the message
    int64_t balance = -1;  // the balance to refuse at, when it matters
  };
  // Each case is built to break one rule, with the cards and wrestlers otherwise fit for the call.
  // No case may succeed, as the later ones count on the same cards being free or in use: suplex
  // and powerbomb, for example, must stay unassigned throughout.
  const std::vector<Case> cases = {
      {"a sixteenth card in a deck", assign(w, suplex), kStatusRefused, "at most 15"},
      {"a card already in a deck, into another deck", assign(w2, forearm), kStatusRefused, "in use by Keeper Kim"},
      {"a signature card, into a deck", assign(w2, boot), kStatusRefused, "in use by Keeper Kim"},
      {"a card already in a deck, as a signature", special("setSignature", w2, forearm), kStatusRefused, "in use"},
      {"a signature, as another wrestler's signature", special("setSignature", w2, boot), kStatusRefused, "in use"},
      {"a finisher card into a deck", assign(w2, powerbomb), kStatusRefused, "finisher slot"},
      {"a finisher card as a signature", special("setSignature", w2, powerbomb), kStatusRefused, "regular"},
      {"a regular card as a finisher", special("setFinisher", w2, suplex), kStatusRefused, "finisher card"},
      {"someone else's card into a deck", assign(w2, strangersCard), kStatusRefused, "not in your collection"},
      {"someone else's card as a signature", special("setSignature", w2, strangersCard), kStatusRefused,
       "not in your collection"},
      {"one's card into someone else's wrestler's deck", assign(strangersWrestler, suplex), kStatusRefused,
       "not on your roster"},
      {"one's card as someone else's wrestler's finisher", special("setFinisher", strangersWrestler, powerbomb),
       kStatusRefused, "not on your roster"},
      {"someone else's deck slot removed",
       [&] { return a->Post("/api/movecard/removeMoveCard", {{"wrestler_move_card_id", std::to_string(strangersSlot)}}); },
       kStatusRefused, "not with one of your wrestlers"},
      {"someone else's wrestler's cards read",
       [&] { return a->Post("/api/movecard/getWrestlerMoveCards", {{"wrestler_id", std::to_string(strangersWrestler)}}); },
       kStatusRefused, "not on your roster"},
      {"a merge of two different moves", merge(suplex, powerbomb), kStatusRefused, "same move"},
      {"a merge of a card with itself", merge(haymakers[0], haymakers[0]), kStatusRefused, "two different cards"},
      {"a merge with someone else's card", merge(forearm, strangersCard), kStatusRefused, "not in your collection"},
      {"a merge of a card in use", merge(forearm, spareForearm), kStatusRefused, "in use by Keeper Kim"},
      {"a merge of cards at their full damage", merge(fullBoots[0], fullBoots[1]), kStatusRefused, "full damage"},
      {"a merge with too few coins", merge(haymakers[0], haymakers[1]), kStatusNoCoins, "Not enough coins.",
       Rules::kMergeCost - 1},
      {"a pack with too few coins", [&] { return a->Post("/api/movecard/buyMoveCardPack"); }, kStatusNoCoins,
       "Not enough coins.", Rules::kMoveCardPackPrice - 1},
      {"selling a card in use", [&] { return Sell(*a, forearm); }, kStatusRefused, "in use by Keeper Kim"},
      {"selling someone else's card", [&] { return Sell(*a, strangersCard); }, kStatusRefused, "not in your collection"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int64_t before = a->Balance();
    // The short balances are one coin below the price, the highest at which the call must still be
    // refused. It is set before the prints are taken, so that the change does not count against
    // the call.
    if (c.balance >= 0) SetBalance(*a, c.balance);
    const Footprint print = Of(*a), strangers = Of(*b);
    Reply r = c.call();
    EXPECT_EQ(r.Status(), c.status) << r.body;
    EXPECT_NE(r.Message().find(c.message), std::string::npos) << r.Message();
    EXPECT_EQ(Of(*a), print);
    // The stranger is checked as well, since several cases name the stranger's card, slot or
    // wrestler.
    EXPECT_EQ(Of(*b), strangers);
    if (c.balance >= 0) SetBalance(*a, before);
  }
}

TEST_F(MoveCardRules, EveryUseCountsAsAssignedAndEachSlotHoldsOneCard) {
  auto a = Registered("Deck Builders");
  const int64_t w = AddWrestler(*a, "Builder Bo");
  const int64_t forearm = CardsOf(*a, kFlyingForearm).at(0), boot = CardsOf(*a, kBigBoot).at(0);
  const int64_t suplex = CardsOf(*a, kGermanSuplex).at(0), powerbomb = CardsOf(*a, kPowerbomb).at(0);
  // Fetches the collection anew each time, so it tells what the server holds now and not what an
  // earlier reply said.
  auto assigned = [&] {
    std::set<int64_t> ids;
    for (const Card& c : Collection(*a))
      if (c.assigned) ids.insert(c.id);
    return ids;
  };
  // A slot has an id of its own; the card in it is one level deeper, and mixing the two ids up
  // would compare unrelated numbers.
  auto cardIn = [](simdjson::dom::element slot) { return Int(slot["user_move_card"], "id"); };

  Reply deck = Assign(*a, w, forearm);
  ASSERT_EQ(deck.Status(), 0) << deck.body;
  ASSERT_EQ(Items(deck.root, "cards").size(), 1u);
  EXPECT_EQ(cardIn(Items(deck.root, "cards").at(0)), forearm);
  Reply signature = SetSpecial(*a, "setSignature", w, boot);
  ASSERT_EQ(signature.Status(), 0) << signature.body;
  // This flag is what tells the two special slots apart in a reply: 1 for the signature, 0 for the
  // finisher below.
  EXPECT_EQ(Int(signature["card"], "is_signature"), 1);
  Reply finisher = SetSpecial(*a, "setFinisher", w, powerbomb);
  ASSERT_EQ(finisher.Status(), 0) << finisher.body;
  EXPECT_EQ(Int(finisher["card"], "is_signature"), 0);
  EXPECT_EQ(assigned(), (std::set<int64_t>{forearm, boot, powerbomb})) << "a deck card, a signature and a finisher";

  // A new signature frees the old one; setting the same card again changes nothing.
  Reply again = SetSpecial(*a, "setSignature", w, suplex);
  ASSERT_EQ(again.Status(), 0) << again.body;
  // Counted after the signature has changed from boot to suplex, so the count holds one deck slot,
  // one signature and one finisher, and must be the same after the repeat.
  const int64_t slots = CountRows("SELECT COUNT(*) FROM wrestler_move_cards WHERE wrestler_id = ?", w);
  Reply same = SetSpecial(*a, "setSignature", w, suplex);
  ASSERT_EQ(same.Status(), 0) << same.body;
  // The same slot id shows that the repeat kept the slot and did not remove it and make a new one.
  EXPECT_EQ(Int(same["card"], "id"), Int(again["card"], "id"));
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM wrestler_move_cards WHERE wrestler_id = ?", w), slots);
  // The boot is free again and the suplex has taken its place; the deck card and the finisher are
  // untouched.
  EXPECT_EQ(assigned(), (std::set<int64_t>{forearm, suplex, powerbomb}));

  Reply cards = a->Post("/api/movecard/getWrestlerMoveCards", {{"wrestler_id", std::to_string(w)}});
  ASSERT_EQ(cards.Status(), 0) << cards.body;
  EXPECT_EQ(cardIn(cards["signature_card"]), suplex);
  EXPECT_EQ(cardIn(cards["finisher_card"]), powerbomb);
  // Any slot can be taken off through its id, the signature's too.
  for (int64_t slot : {Int(cards["signature_card"], "id"), Int(Items(cards.root, "cards").at(0), "id")}) {
    Reply removed = a->Post("/api/movecard/removeMoveCard", {{"wrestler_move_card_id", std::to_string(slot)}});
    ASSERT_EQ(removed.Status(), 0) << removed.body;
  }
  Reply after = a->Post("/api/movecard/getWrestlerMoveCards", {{"wrestler_id", std::to_string(w)}});
  EXPECT_EQ(Items(after.root, "cards").size(), 0u);
  // An empty special slot is told by the field being absent, not by an empty card.
  EXPECT_FALSE(after.Has("signature_card"));
  EXPECT_TRUE(after.Has("finisher_card"));
  EXPECT_EQ(assigned(), (std::set<int64_t>{powerbomb}));
}

TEST_F(MoveCardRules, AMergeGivesOneStrongerCardOfTheMoveForItsPrice) {
  auto a = Registered("Card Mergers");
  // The two starter haymakers, both at the move's lowest damage and neither in use, which is what
  // makes them fit to merge.
  const std::vector<int64_t> haymakers = CardsOf(*a, kHaymaker);
  const auto& haymaker = Cat::kMoves[kHaymaker - 1];
  const int64_t before = a->Balance();
  Reply r = Merge(*a, haymakers[0], haymakers[1]);
  ASSERT_EQ(r.Status(), 0) << r.body;
  const int64_t merged = Int(r["new_card"], "id");
  EXPECT_EQ(Int(r["new_card"]["move_card"], "id"), kHaymaker);
  // Worked out with the game's own MergedDamage from two lowest-damage cards. That alone would not
  // show that the result is stronger, so the next check asks for it.
  EXPECT_EQ(Int(r["new_card"], "damage"), GameServer::MergedDamage(haymaker.minDamage, haymaker.minDamage, haymaker.maxDamage));
  EXPECT_GT(Int(r["new_card"], "damage"), haymaker.minDamage);
  std::set<int64_t> replied;
  for (auto c : Items(r.root, "cards")) replied.insert(Int(c, "id"));
  std::set<int64_t> held;
  for (const Card& c : Collection(*a)) held.insert(c.id);
  EXPECT_EQ(replied, held) << "the reply is the whole collection";
  // Six starter cards less the two merged plus the new one: 6 - 2 + 1 = 5.
  EXPECT_EQ(held.size(), 5u);
  // The result is a card with a new id; neither of the old two lives on as the merged one.
  EXPECT_TRUE(held.count(merged) && !held.count(haymakers[0]) && !held.count(haymakers[1]));
  EXPECT_EQ(a->Balance(), before - Rules::kMergeCost);
  Reply history = a->Post("/api/transaction/getMyCoinTransactionHistory");
  auto newest = Items(history.root, "coin_transactions").at(0);
  EXPECT_EQ(Int(newest, "amount"), -Rules::kMergeCost);
  EXPECT_EQ(Text(newest["type"], "name"), "Card Merge");

  // Merging up to the top stops at the move's maximum.
  const int64_t strong = WithWorld([&](GameServer::Db& db) {
    // One below the maximum, so that a single further merge reaches the top. The card merged above
    // is already over the lowest damage, so it has something to add.
    return GameServer::GiveMoveCard(db, a->id(), kHaymaker, haymaker.maxDamage - 1, clock_->Now());
  });
  Reply top = Merge(*a, merged, strong);
  ASSERT_EQ(top.Status(), 0) << top.body;
  EXPECT_EQ(Int(top["new_card"], "damage"), haymaker.maxDamage);
}

TEST_F(MoveCardRules, SellingACardPaysOnce) {
  auto a = Registered("Card Sellers");
  // Taken from the untouched starter set, so it is in no deck and free to be sold.
  const int64_t forearm = CardsOf(*a, kFlyingForearm).at(0);
  const int64_t before = a->Balance();
  Reply sold = Sell(*a, forearm);
  ASSERT_EQ(sold.Status(), 0) << sold.body;
  EXPECT_EQ(Int(sold["coin_transaction"], "amount"), Rules::kSellPrice);
  EXPECT_EQ(Int(sold["coin_transaction"], "new_balance"), before + Rules::kSellPrice);
  // One of the six starter cards is gone.
  EXPECT_EQ(Items(sold.root, "cards").size(), 5u);
  // The id no longer belongs to the player's collection, so the repeat is refused and the balance
  // below still shows one payment.
  Reply twice = Sell(*a, forearm);
  EXPECT_EQ(twice.Status(), kStatusRefused) << twice.body;
  EXPECT_EQ(a->Balance(), before + Rules::kSellPrice);
  // Counted in the table as well, so a second row booked for the repeated sale would show even
  // though the call was refused.
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM coin_transactions WHERE user_id = ? AND type_id = 9", a->id()), 1);
}

TEST_F(MoveCardRules, APackHoldsFiveNewCardsForItsPrice) {
  auto a = Registered("Pack Openers");
  // The ids held before the purchase, so that a starter card among the pack's cards is noticed.
  std::set<int64_t> before;
  for (const Card& c : Collection(*a)) before.insert(c.id);
  const int64_t balance = a->Balance();
  const int64_t transactions = CountRows("SELECT COUNT(*) FROM coin_transactions WHERE user_id = ?", a->id());
  Reply pack = a->Post("/api/movecard/buyMoveCardPack");
  ASSERT_EQ(pack.Status(), 0) << pack.body;
  auto cards = Items(pack.root, "cards");
  ASSERT_EQ(cards.size(), static_cast<size_t>(Rules::kMoveCardPackSize));
  for (auto c : cards) {
    EXPECT_FALSE(before.count(Int(c, "id"))) << "only the cards bought";
    const auto& move = Cat::kMoves.at(static_cast<size_t>(Int(c["move_card"], "id") - 1));
    // Both ends are allowed: unlike a starter card, one from a pack may already be at its full
    // damage.
    EXPECT_GE(Int(c, "damage"), move.minDamage);
    EXPECT_LE(Int(c, "damage"), move.maxDamage);
  }
  EXPECT_EQ(Int(pack["coin_transaction"], "amount"), -Rules::kMoveCardPackPrice);
  EXPECT_EQ(a->Balance(), balance - Rules::kMoveCardPackPrice);
  // The whole pack is booked as one transaction, not one for each card.
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM coin_transactions WHERE user_id = ?", a->id()), transactions + 1);
  // The pack adds to the collection and replaces nothing: six cards before and five bought make
  // eleven.
  EXPECT_EQ(Collection(*a).size(), before.size() + cards.size());
}

TEST_F(MoveCardRules, AFiredWrestlersCardsGoBackToTheCollection) {
  auto a = Registered("Card Savers");
  const int64_t w = AddWrestler(*a, "Saver Sid");
  // One card goes into the deck and one into the finisher slot, so that firing has to free both
  // kinds of use.
  ASSERT_EQ(Assign(*a, w, CardsOf(*a, kFlyingForearm).at(0)).Status(), 0);
  ASSERT_EQ(SetSpecial(*a, "setFinisher", w, CardsOf(*a, kPowerbomb).at(0)).Status(), 0);
  ASSERT_EQ(a->Post("/api/wrestler/fireWrestler", {{"wrestler_id", std::to_string(w)}}).Status(), 0);
  for (const Card& c : Collection(*a)) EXPECT_FALSE(c.assigned) << c.id;
}

TEST_F(MoveCardRules, APlayersWrestlerFightsWithItsOwnDeckSignatureAndFinisher) {
  auto a = Registered("Deck Fighters");
  const int64_t w = AddWrestler(*a, "Fighter Fay");
  std::map<int64_t, int64_t> damageOf;  // move -> the damage of w's copy
  for (const Card& c : Collection(*a)) {
    // The starter set has one move twice. Using the first copy alone keeps one expected damage for
    // each move, which the check on the script needs.
    if (damageOf.count(c.move)) continue;
    damageOf[c.move] = c.damage;
    // Of the five moves left, powerbomb goes to the finisher slot, the big boot to the signature,
    // and the other three into the deck.
    Reply r = c.move == kPowerbomb ? SetSpecial(*a, "setFinisher", w, c.id)
              : c.move == kBigBoot ? SetSpecial(*a, "setSignature", w, c.id)
                                   : Assign(*a, w, c.id);
    ASSERT_EQ(r.Status(), 0) << r.body;
  }
  int64_t card = OpenCard(*a, 0);
  ASSERT_EQ(Enter(*a, w, card).Status(), 0);
  // The match is looked up and replayed after the clock has reached the show; the entry alone
  // comes before it.
  AdvanceTo(TimesOf(card).show);
  // Reads the id of the match from w's entry, not a count. The wrestler is new and entered once,
  // so one row fits.
  const int64_t match = CountRows("SELECT match_id FROM match_entries WHERE wrestler_id = ?", w);
  Reply replay = a->Post("/api/match/getMatchDetails", {{"match_id", std::to_string(match)}});
  ASSERT_EQ(replay.Status(), 0) << replay.body;
  std::set<int64_t> listed;
  for (auto m : Items(replay["match_replay"], "move_cards")) listed.insert(Int(m, "id"));
  // Declared out here because steps points into the parser's document and is read until the end of
  // the test.
  simdjson::dom::parser parser;
  simdjson::dom::array steps;
  // The script is JSON held as text inside the reply, so it has to be parsed a second time.
  ASSERT_EQ(parser.parse(Text(replay["match_replay"]["match"], "script")).get_array().get(steps), simdjson::SUCCESS);
  int moves = 0;
  for (auto step : steps) {
    // The opponent's moves are passed over, since they need not be among Fay's cards.
    if (Text(step, "type") != "move" || Int(step, "from_wrestler") != w) continue;
    ++moves;
    const int64_t move = Int(step, "move_card_id");
    // Has to stop the test here: damageOf[move] below would quietly add an unknown move with
    // damage 0.
    ASSERT_TRUE(damageOf.count(move)) << "move " << move << " is not one of Fay's cards";
    EXPECT_EQ(Int(step, "move_card_damage"), damageOf[move]) << "the damage of Fay's own copy";
    EXPECT_TRUE(listed.count(move)) << move;
  }
  // Without a move by Fay the loop would have checked nothing and the test would pass empty.
  EXPECT_GT(moves, 0);
}

}  // namespace
}  // namespace ServerTest
