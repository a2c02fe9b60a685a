// Ring gear: a wrestler's list holds only owned gear of its own family; the refusals
// (with nothing moved) of gear of another family, gear not owned, someone else's
// wrestler, a pack with nothing new and a short balance; a pack's pieces for its price;
// worn gear seen in every later avatar; and a picture for every piece of the catalogue.
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "gameserver/game/catalogue.h"
#include "gameserver/rules.h"
#include "server_fixture.h"

namespace ServerTest {
namespace {

namespace Rules = GameServer::Rules;
namespace Cat = GameServer::Catalogue;
using Rules::kStatusNoCoins;
using Rules::kStatusRefused;

// Each test starts with a roster a that has coins, one hired wrestler w, and the store's packs
// sorted by gear family. The tests hold the replies of the calls against what Owned and CountRows
// read from the world itself, so a reply that disagrees with the stored rows fails.
class GearRules : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    a = Registered("Gear Owners");
    GiveCoins(a->id(), 50000);
    w = a->HireNamed("Gear Gus");
    ASSERT_GT(w, 0);
    family = Int(WrestlerOf(*a, w)["avatar"]["gear"], "wrestler_type_id");
    Reply packs = a->Post("/api/gear/getGearPacks");
    // A pack is filed under the family of its first piece, which takes the pieces of one pack to
    // be of one family.
    for (auto p : Items(packs.root, "gear_packs"))
      packsOf[Int(Items(p, "gear_pack_gear").at(0)["gear"], "wrestler_type_id")].push_back(Int(p, "id"));
  }
  // The player's wrestler as the roster list carries it.
  simdjson::dom::element WrestlerOf(Player& p, int64_t id) {
    // The reply is kept in last_ because the element returned points into its parsed document and
    // would dangle if the Reply were a local. The next call replaces it, so callers copy out the
    // number they need and keep no element from one call to the next.
    last_ = p.Post("/api/wrestler/getMyWrestlers", {{"retired", "0"}, {"keyword", ""}});
    for (auto row : Items(last_.root, "wrestlers"))
      if (Int(row, "id") == id) return row["wrestler"].value_unsafe();
    ADD_FAILURE() << "no wrestler " << id;
    return Reply::EmptyObject();
  }
  Reply BuyPack(Player& p, int64_t pack) {
    return p.Post("/api/gear/buyGearPack", {{"gear_pack_id", std::to_string(pack)}});
  }
  Reply Wear(Player& p, int64_t wrestler, int64_t gear) {
    return p.Post("/api/gear/updateWrestlerGear", {{"gear_id", std::to_string(gear)}, {"wrestler_id", std::to_string(wrestler)}});
  }
  // Gear ids (catalogue ids) of the wrestler's list.
  std::set<int64_t> Listed(Player& p, int64_t wrestler) {
    Reply r = p.Post("/api/gear/getMyGear", {{"wrestler_id", std::to_string(wrestler)}});
    EXPECT_EQ(r.Status(), 0) << r.body;
    std::set<int64_t> ids;
    for (auto g : Items(r.root, "user_gears")) {
      // Checked while collecting, so a piece of the wrong family fails whichever test asked for
      // the list.
      EXPECT_EQ(Int(g["gear"], "wrestler_type_id"), family) << Text(g["gear"], "key_name");
      ids.insert(Int(g["gear"], "id"));
    }
    return ids;
  }
  // Read from the table and not through the API, so that ownership is known independently of the
  // calls under test.
  std::set<int64_t> Owned(const Player& p) {
    return WithWorld([&](GameServer::Db& db) {
      std::set<int64_t> ids;
      auto q = db.Run("SELECT gear_id FROM user_gears WHERE user_id = ?", p.id());
      while (q.Next()) ids.insert(q.Int(0));
      return ids;
    });
  }
  // A catalogue piece of `style` the player does not own, or 0.
  int64_t NotOwned(const Player& p, int64_t style) {
    std::set<int64_t> owned = Owned(p);
    // Catalogue ids count from 1 and kGear from 0: the piece at index 0 has id 1. That leaves 0
    // free to mean that nothing of the style is left to own, which the caller must rule out before
    // using the result.
    for (size_t i = 0; i < Cat::kGear.size(); ++i)
      if (Cat::kGear[i].style == style && !owned.count(int64_t(i) + 1)) return int64_t(i) + 1;
    return 0;
  }
  // Steps to the next of the families 1 to 4 and wraps round: 1 gives 1 % 4 + 1 = 2, and 4 gives 4
  // % 4 + 1 = 1. Within that range the result differs from family.
  int64_t OtherFamily() const { return family % 4 + 1; }

  std::unique_ptr<Player> a;
  int64_t w = 0, family = 0;
  std::map<int64_t, std::vector<int64_t>> packsOf;  // family -> its gear packs
  Reply last_;
};

TEST_F(GearRules, AWrestlersListHoldsTheOwnedGearOfItsFamilyOnly) {
  const int64_t worn = Int(WrestlerOf(*a, w)["avatar"]["gear"], "id");
  EXPECT_EQ(Listed(*a, w), std::set<int64_t>{worn}) << "the gear a wrestler arrives in is the player's";
  ASSERT_EQ(BuyPack(*a, packsOf[OtherFamily()].at(0)).Status(), 0);
  EXPECT_EQ(Listed(*a, w), std::set<int64_t>{worn}) << "another family's pieces are not listed";
  ASSERT_EQ(BuyPack(*a, packsOf[family].at(0)).Status(), 0);
  std::set<int64_t> ownFamily;
  for (int64_t id : Owned(*a))
    if (Cat::kGear[static_cast<size_t>(id - 1)].style == family) ownFamily.insert(id);
  EXPECT_EQ(Listed(*a, w), ownFamily);
  // If the purchase had added nothing, both sets would hold just the arrival piece and still be
  // equal, so the size is checked too.
  EXPECT_GT(ownFamily.size(), 1u);
}

TEST_F(GearRules, RefusalsSayWhyAndMoveNothing) {
  auto b = Registered("Gear Strangers");
  GiveCoins(b->id(), 20000);
  const int64_t strangersWrestler = b->HireNamed("Stranger Stu");
  ASSERT_GT(strangersWrestler, 0);
  ASSERT_EQ(BuyPack(*a, packsOf[OtherFamily()].at(0)).Status(), 0);
  int64_t otherFamilyPiece = 0;
  // One piece outside the family is enough, so the loop keeps the last it meets. The pack bought
  // above supplies it.
  for (int64_t id : Owned(*a))
    if (Cat::kGear[static_cast<size_t>(id - 1)].style != family) otherFamilyPiece = id;
  ASSERT_GT(otherFamilyPiece, 0);
  // It is of w's own family, so ownership is the one thing wrong with wearing it.
  const int64_t notOwned = NotOwned(*a, family);
  ASSERT_GT(notOwned, 0);
  // The same pack as bought above, so it has nothing new left to give.
  const int64_t fullPack = packsOf[OtherFamily()].at(0);
  const int64_t packToBuy = packsOf[family].at(0);
  const int64_t ownPiece = Int(WrestlerOf(*a, w)["avatar"]["gear"], "id");

  struct Case {
    const char* what;
    std::function<Reply()> call;
    int status;
    const char* message;
    // -1 leaves the balance as it is; a value of 0 or more is the balance the call is made at.
    int64_t balance = -1;
  };
  const std::vector<Case> cases = {
      {"gear of another family worn", [&] { return Wear(*a, w, otherFamilyPiece); }, kStatusRefused, "does not fit"},
      {"gear not owned worn", [&] { return Wear(*a, w, notOwned); }, kStatusRefused, "do not own"},
      {"no such gear worn", [&] { return Wear(*a, w, 9999); }, kStatusRefused, "do not own"},
      {"one's gear on someone else's wrestler", [&] { return Wear(*a, strangersWrestler, ownPiece); }, kStatusRefused,
       "not on your roster"},
      {"someone else's wrestler's gear listed",
       [&] { return a->Post("/api/gear/getMyGear", {{"wrestler_id", std::to_string(strangersWrestler)}}); },
       kStatusRefused, "not on your roster"},
      {"no such pack", [&] { return BuyPack(*a, 9999); }, kStatusRefused, "not in the store"},
      {"a pack of pieces all owned", [&] { return BuyPack(*a, fullPack); }, kStatusRefused, "already own every piece"},
      {"a pack with too few coins", [&] { return BuyPack(*a, packToBuy); }, kStatusNoCoins, "Not enough coins.",
       Rules::kGearPackPrice - 1},
  };
  // The defaulted comparison takes in each field, so a moved coin, a new row or a changed piece on
  // either wrestler fails the case.
  struct Footprint {
    int64_t balance, transactions;
    std::set<int64_t> owned;
    int64_t worn, strangersWorn;
    bool operator==(const Footprint&) const = default;
  };
  auto footprint = [&] {
    // CountRows serves here to read one number as well: the last two queries fetch the id of the
    // gear worn, not a count.
    return Footprint{a->Balance(), CountRows("SELECT COUNT(*) FROM coin_transactions WHERE user_id = ?", a->id()),
                     Owned(*a), CountRows("SELECT gear_id FROM wrestlers WHERE id = ?", w),
                     CountRows("SELECT gear_id FROM wrestlers WHERE id = ?", strangersWrestler)};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int64_t before = a->Balance();
    // GiveCoins takes a difference, so a lower target makes the amount negative. This comes before
    // the footprint is taken; otherwise the change would be blamed on the refused call.
    if (c.balance >= 0) GiveCoins(a->id(), c.balance - before);
    const Footprint print = footprint();
    Reply r = c.call();
    EXPECT_EQ(r.Status(), c.status) << r.body;
    EXPECT_NE(r.Message().find(c.message), std::string::npos) << r.Message();
    EXPECT_EQ(footprint(), print);
    // Puts the balance back so that the next case starts from the same one.
    if (c.balance >= 0) GiveCoins(a->id(), before - a->Balance());
  }
}

TEST_F(GearRules, APackGivesItsMissingPiecesForItsPrice) {
  const std::set<int64_t> before = Owned(*a);
  const int64_t balance = a->Balance();
  const int64_t pack = packsOf[family].at(0);
  Reply bought = BuyPack(*a, pack);
  ASSERT_EQ(bought.Status(), 0) << bought.body;
  std::set<int64_t> given;
  for (auto g : Items(bought.root, "gears")) given.insert(Int(g, "id"));
  std::set<int64_t> inPack;
  // A 0 in a pack is an empty place and is skipped. Pieces owned before are left out as well,
  // since the pack gives just what is missing.
  for (int gear : Cat::kGearPacks[static_cast<size_t>(pack - 1)].gear)
    if (gear && !before.count(gear)) inPack.insert(gear);
  EXPECT_EQ(given, inPack) << "the reply names the pieces the pack gave";
  std::set<int64_t> after = Owned(*a);
  for (int64_t id : given) EXPECT_TRUE(after.count(id));
  // Since given holds nothing owned before, the sum leaves no room for an extra piece or a lost
  // one.
  EXPECT_EQ(after.size(), before.size() + given.size());
  EXPECT_EQ(a->Balance(), balance - Rules::kGearPackPrice);
  Reply history = a->Post("/api/transaction/getMyCoinTransactionHistory");
  // Relies on the history listing its newest entry first.
  auto newest = Items(history.root, "coin_transactions").at(0);
  EXPECT_EQ(Int(newest, "amount"), -Rules::kGearPackPrice);
  EXPECT_EQ(Text(newest["type"], "name"), "Gear Pack");
}

TEST_F(GearRules, WornGearShowsInEveryLaterAvatar) {
  ASSERT_EQ(BuyPack(*a, packsOf[family].at(0)).Status(), 0);
  const int64_t worn = Int(WrestlerOf(*a, w)["avatar"]["gear"], "id");
  int64_t other = 0;
  // The pack bought above gives the list a second piece to change into; without one, other stays 0
  // and the test stops.
  for (int64_t id : Listed(*a, w))
    if (id != worn) other = id;
  ASSERT_GT(other, 0);
  Reply r = Wear(*a, w, other);
  ASSERT_EQ(r.Status(), 0) << r.body;
  EXPECT_EQ(Int(WrestlerOf(*a, w)["avatar"]["gear"], "id"), other);
  auto b = Registered("Gear Watchers");
  // Asked by another player through another call, so the change is seen outside the owner's own
  // roster list.
  Reply seen = b->Post("/api/wrestler/getWrestlersToCutPromoOn", {{"keyword", "Gear Gus"}});
  auto found = Items(seen.root, "wrestlers");
  ASSERT_EQ(found.size(), 1u) << seen.body.substr(0, 300);
  EXPECT_EQ(Int(found.at(0)["avatar"]["gear"], "id"), other) << "another player sees the new gear too";
  EXPECT_EQ(Text(found.at(0)["avatar"]["gear"], "key_name"), Cat::kGear[static_cast<size_t>(other - 1)].key);
}

TEST(GearCatalogue, EveryPieceHasItsPictureAndEveryPackTellsItsPrice) {
  for (const auto& piece : Cat::kGear)
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(RINGVALE_ASSET_DIR) / "gear" /
                                        (std::string(piece.key) + ".svg")))
        << piece.key;
  const int price = Rules::kGearPackPrice;
  // Writes the price with a comma and pads the part below a thousand to three digits: 1050 gives
  // "1" + "," + "0" + "50", and 5000 gives "5" + "," + "00" + "0". This suits prices from 1,000 up
  // to 999,999.
  const std::string priceText = std::to_string(price / 1000) + "," + std::string(3 - std::to_string(price % 1000).size(), '0') +
                                std::to_string(price % 1000) + " coins";
  for (const auto& pack : Cat::kGearPacks)
    EXPECT_NE(std::string(pack.description).find(priceText), std::string::npos) << pack.title << ": " << priceText;
}

}  // namespace
}  // namespace ServerTest
