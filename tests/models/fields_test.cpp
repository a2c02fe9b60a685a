// Every model's JSON names, read from one fixture per model with distinct
// values, so a misspelt name in a table shows up as a wrong or default value.
#include "model_fixture.h"
#include "models/card.h"
#include "models/coin.h"
#include "models/gear.h"
#include "models/match.h"
#include "models/news.h"
#include "models/promo.h"
#include "models/show.h"
#include "models/user.h"
#include "models/wrestler.h"

namespace {

using namespace Models;

// Related numbers differ on purpose: the limits run from 61 to 64 and the current stats from 31 to
// 34, so two swapped names in one group fail here.
TEST(ModelFields, Wrestler) {
  auto w = Build<Wrestler>(R"({"id":1,"name":"Ava Storm","type":"npc","career_damage":42.5,"popularity":12500,
    "retired":1,"is_public":1,"training_fee":750,"is_champion":2,"max_brawling":61,"max_technical":62,
    "max_powerhouse":63,"max_highflying":64,"health":150.5,"momentum":1.5,"findIndex":3,"eliminated":true,
    "is_trainer":1,
    "avatar":{"id":5,"head":{"id":6},"body":{"id":7,"key_name":"power_2"},"gear":{"id":8,"key_name":"mask_red"}},
    "current_stats":{"id":9,"highflying":31,"powerhouse":32,"brawling":33,"technical":34,"wrestler":{"id":1}},
    "wrestler_type":{"id":3,"name":"Brawler"},
    "upcoming_show":{"id":10,"show_card":{"id":11}},
    "season_stats":[{"id":12,"season":4,"matches":20,"wins":15,"loss":5,"earnings":9000,"wrestler":{"id":1}}],
    "match_results":[{"id":13,"winner":1,"match":{"id":14},"wrestler":{"id":1}}],
    "user":{"id":15,"name":"Stable"}})");
  // Stops the test on a failed build, since the checks below follow nested pointers that a partial
  // build may have left unset.
  ASSERT_TRUE(w.ok);
  EXPECT_EQ(w->id, 1);
  EXPECT_EQ(w->name, "Ava Storm");
  EXPECT_EQ(w->type, "npc");
  // 42.5, like 150.5 and 1.5 below, has an exact binary form, so comparing floats for equality is
  // sound.
  EXPECT_EQ(w->careerDamage, 42.5f);
  EXPECT_EQ(w->popularity, 12500);
  EXPECT_EQ(w->retired, 1);
  EXPECT_EQ(w->isPublic, 1);
  EXPECT_EQ(w->trainingFee, 750);
  // The 2 has to survive as a number; a field that only held true or false would turn it into 1.
  EXPECT_EQ(w->isChampion, 2);
  EXPECT_EQ(w->maxBrawling, 61);
  EXPECT_EQ(w->maxTechnical, 62);
  EXPECT_EQ(w->maxPowerhouse, 63);
  EXPECT_EQ(w->maxHighflying, 64);
  EXPECT_EQ(w->health, 150.5f);
  EXPECT_EQ(w->momentum, 1.5f);
  EXPECT_EQ(w->findIndex, 3);
  EXPECT_TRUE(w->eliminated);
  EXPECT_EQ(w->isTrainer, 1);
  // JSON names and field names part ways here: "avatar" fills wrestlerAvatar and "head" inside it
  // fills avatarHead.
  EXPECT_EQ(w->wrestlerAvatar->id, 5);
  EXPECT_EQ(w->wrestlerAvatar->avatarHead->id, 6);
  EXPECT_EQ(w->wrestlerAvatar->avatarBody->id, 7);
  EXPECT_EQ(w->wrestlerAvatar->avatarBody->keyName, "power_2");
  EXPECT_EQ(w->wrestlerAvatar->gear->keyName, "mask_red");
  const WrestlerStats& stats = *w->wrestlerStats;
  EXPECT_EQ(stats.id, 9);
  EXPECT_EQ(stats.highflying, 31);
  EXPECT_EQ(stats.powerhouse, 32);
  EXPECT_EQ(stats.brawling, 33);
  EXPECT_EQ(stats.technical, 34);
  // The inner wrestler is a model of its own, built from {"id":1} alone, and not a pointer back to
  // the outer one.
  EXPECT_EQ(stats.wrestler->id, 1);
  EXPECT_EQ(w->wrestlerType->name, "Brawler");
  EXPECT_EQ(w->upcomingShow->showCard->id, 11);
  // Two dereferences are needed before the index result can be used: one reaches the array, the
  // other the model that its slot points to.
  const WrestlerSeasonStats& season = *(*w->seasonStats)[0];
  EXPECT_EQ(season.id, 12);
  EXPECT_EQ(season.season, 4);
  EXPECT_EQ(season.matches, 20);
  EXPECT_EQ(season.wins, 15);
  EXPECT_EQ(season.loss, 5);
  EXPECT_EQ(season.earnings, 9000);
  EXPECT_EQ(season.wrestler->id, 1);
  const MatchResult& result = *(*w->matchResults)[0];
  EXPECT_EQ(result.winner, 1);
  EXPECT_EQ(result.match->id, 14);
  EXPECT_EQ(result.wrestler->id, 1);
  EXPECT_EQ(w->user->name, "Stable");
}

TEST(ModelFields, RosterOfferAndTitleRecords) {
  auto roster = Build<UserWrestler>(R"({"id":2,"wrestler":{"id":3}})");
  EXPECT_EQ(roster->id, 2);
  EXPECT_EQ(roster->wrestler->id, 3);
  auto offer = Build<WrestlerOffer>(R"({"id":4,"price":2500,"wrestler":{"id":5}})");
  EXPECT_EQ(offer->id, 4);
  EXPECT_EQ(offer->price, 2500);
  EXPECT_EQ(offer->wrestler->id, 5);
  // The reign's dates stay plain text, unlike created_at and updated_at, which become DateTime
  // values.
  auto reign = Build<ChampionshipHistory>(R"({"id":6,"defense_total":3,"start_date":"2024-01-01 10:00:00",
    "end_date":"2024-02-01 10:00:00","match_id":77,"wrestler":{"id":8}})");
  EXPECT_EQ(reign->id, 6);
  EXPECT_EQ(reign->defenseTotal, 3);
  EXPECT_EQ(reign->startDate, "2024-01-01 10:00:00");
  EXPECT_EQ(reign->endDate, "2024-02-01 10:00:00");
  EXPECT_EQ(reign->matchID, 77);
  EXPECT_EQ(reign->wrestler->id, 8);
  // A null end_date leaves an empty string, so a reader of this field cannot tell null from "".
  EXPECT_EQ(Build<ChampionshipHistory>(R"({"end_date":null})")->endDate, "");
}

TEST(ModelFields, User) {
  // The amount is signed, and the fixture is consistent: 100 with -40 applied gives 60. Three
  // different numbers also expose a mix-up between the old and new balance.
  auto user = Build<User>(R"({"id":1,"name":"Stable","token":"t0k",
    "current_balance":{"id":2,"old_balance":100,"amount":-40,"new_balance":60,"transaction_date":"2024-01-01 00:00:00",
                       "type":{"id":3,"name":"Training"}},
    "user_season_stats":{"id":4,"season":5,"matches":6,"wins":7,"loss":8,"earnings":9,"user":{"id":1}}})");
  ASSERT_TRUE(user.ok);
  EXPECT_EQ(user->id, 1);
  EXPECT_EQ(user->name, "Stable");
  EXPECT_EQ(user->token, "t0k");
  const CoinTransaction& balance = *user->currentBalance;
  EXPECT_EQ(balance.id, 2);
  EXPECT_EQ(balance.oldBalance, 100);
  EXPECT_EQ(balance.amount, -40);
  EXPECT_EQ(balance.newBalance, 60);
  EXPECT_EQ(balance.transactionDate, "2024-01-01 00:00:00");
  // The key is plain "type" in the JSON but the field is coinTransactionType.
  EXPECT_EQ(balance.coinTransactionType->id, 3);
  EXPECT_EQ(balance.coinTransactionType->name, "Training");
  const UserSeasonStats& season = *user->userSeasonStats;
  EXPECT_EQ(season.id, 4);
  EXPECT_EQ(season.season, 5);
  EXPECT_EQ(season.matches, 6);
  EXPECT_EQ(season.wins, 7);
  EXPECT_EQ(season.loss, 8);
  EXPECT_EQ(season.earnings, 9);
  // The season record's user comes from its own small object, so it carries the id but none of the
  // outer user's name or token.
  EXPECT_EQ(season.user->id, 1);
}

// One document walks the whole chain: the wrestler's card holds the user's card, which holds the
// move card, which holds its type and its wrestler-type link.
TEST(ModelFields, Cards) {
  auto card = Build<WrestlerMoveCard>(R"({"id":1,"is_signature":1,"user_move_card":{"id":2,"damage":17,
    "assigned":true,"move_card":{"id":3,"name":"Moonsault","pin":1,"submit":1,"move_card_type_id":2,
    "min_damage":10,"max_damage":25,"type":{"id":4,"name":"Aerial"},
    "move_card_wrestler_type":{"id":5,"wrestler_type":{"id":1,"name":"High-flyer"}}}}})");
  ASSERT_TRUE(card.ok);
  EXPECT_EQ(card->id, 1);
  EXPECT_EQ(card->isSignature, 1);
  const UserMoveCard& owned = *card->userMoveCard;
  EXPECT_EQ(owned.id, 2);
  EXPECT_EQ(owned.damage, 17);
  EXPECT_TRUE(owned.assigned);
  const MoveCard& move = *owned.moveCard;
  EXPECT_EQ(move.id, 3);
  EXPECT_EQ(move.name, "Moonsault");
  EXPECT_EQ(move.pin, 1);
  EXPECT_EQ(move.submit, 1);
  // Read from move_card_type_id and not from the nested type object, whose id is 4. The two are
  // filled independently, and nothing checks that they agree.
  EXPECT_EQ(move.moveCardTypeID, 2);
  EXPECT_EQ(move.minDamage, 10);
  EXPECT_EQ(move.maxDamage, 25);
  // "type" is an object for a move card, while for a Wrestler the same key holds a string such as
  // "npc".
  EXPECT_EQ(move.type->name, "Aerial");
  EXPECT_EQ(move.moveCardWrestlerType->id, 5);
  EXPECT_EQ(move.moveCardWrestlerType->wrestlerType->name, "High-flyer");
}

TEST(ModelFields, Gear) {
  auto pack = Build<GearPack>(R"({"id":1,"title":"Luchador","description":"Masks",
    "gear_pack_gear":[{"id":2,"gear":{"id":3,"key_name":"mask_gold","description":"Gold mask","wrestler_type_id":1}}]})");
  ASSERT_TRUE(pack.ok);
  EXPECT_EQ(pack->id, 1);
  EXPECT_EQ(pack->title, "Luchador");
  EXPECT_EQ(pack->description, "Masks");
  // The singular key "gear_pack_gear" carries the array. Each element is a link with its own id, 2
  // here, around the gear itself, whose id is 3.
  const GearPackGear& item = *(*pack->gearPackGears)[0];
  EXPECT_EQ(item.id, 2);
  EXPECT_EQ(item.gear->id, 3);
  EXPECT_EQ(item.gear->keyName, "mask_gold");
  EXPECT_EQ(item.gear->description, "Gold mask");
  EXPECT_EQ(item.gear->wrestlerTypeID, 1);
  auto owned = Build<UserGear>(R"({"id":4,"gear":{"id":5}})");
  EXPECT_EQ(owned->id, 4);
  EXPECT_EQ(owned->gear->id, 5);
}

TEST(ModelFields, ShowsNewsAndPromos) {
  auto show = Build<Show>(R"({"id":1,"name":"Monday Brawl","show_bg_id":2,"week":"3","times":"2","entry_fee":1,
    "cards":[{"id":4,"drawn":1,"run":2,"show_date":"2024-05-01 20:00:00","draw_date":"2024-05-01 19:55:00",
              "matches":[{"id":5}],"entries":[{"id":6}]}]})");
  ASSERT_TRUE(show.ok);
  EXPECT_EQ(show->id, 1);
  EXPECT_EQ(show->name, "Monday Brawl");
  EXPECT_EQ(show->showBGID, 2);
  // Week and times are strings in the JSON and stay strings, whereas entry_fee beside them is a
  // number.
  EXPECT_EQ(show->week, "3");
  EXPECT_EQ(show->times, "2");
  EXPECT_EQ(show->entryFee, 1);
  const ShowCard& card = *(*show->cards)[0];
  EXPECT_EQ(card.id, 4);
  EXPECT_EQ(card.drawn, 1);
  EXPECT_EQ(card.run, 2);
  // The draw is five minutes before the show, so the two texts differ and exchanged names would be
  // noticed.
  EXPECT_EQ(card.showDate, "2024-05-01 20:00:00");
  EXPECT_EQ(card.drawDate, "2024-05-01 19:55:00");
  EXPECT_EQ((*card.matches)[0]->id, 5);
  EXPECT_EQ((*card.entries)[0]->id, 6);

  auto news = Build<NewsItem>(R"({"id":1,"title":"Title won","description":"Ava is champion","user_id":2,
    "news_type":3,"match_id":4,"show_card_id":5,"promo_id":6,"is_global":1,"in_app_notify":1})");
  EXPECT_EQ(news->id, 1);
  EXPECT_EQ(news->title, "Title won");
  EXPECT_EQ(news->description, "Ava is champion");
  EXPECT_EQ(news->userID, 2);
  EXPECT_EQ(news->newsType, 3);
  // The three links hold 4, 5 and 6, so an id that lands in the wrong field fails one of these
  // checks.
  EXPECT_EQ(news->matchID, 4);
  EXPECT_EQ(news->showCardID, 5);
  EXPECT_EQ(news->promoID, 6);
  EXPECT_EQ(news->isGlobal, 1);
  EXPECT_EQ(news->inAppNotify, 1);

  auto promo = Build<Promo>(R"({"id":1,"promo_type_id":3,"from_wrestler":{"id":4},"to_wrestler":{"id":5}})");
  EXPECT_EQ(promo->id, 1);
  EXPECT_EQ(promo->promoTypeID, 3);
  // Different ids for the two wrestlers prove the direction: 4 speaks from, 5 is spoken to.
  EXPECT_EQ(promo->fromWrestler->id, 4);
  EXPECT_EQ(promo->toWrestler->id, 5);
}

// The clone takes over id, name, balance and season record, but leaves the receiver's token and
// creation date as they were. The source sets both of those, so a clone that copied them would
// fail.
TEST(ModelUser, DeepCloneKeepsTheToken) {
  auto source = Build<User>(R"({"id":2,"name":"New Name","token":"other",
    "current_balance":{"new_balance":900},"user_season_stats":{"wins":3},"created_at":"2024-01-01 00:00:00"})");
  User held;
  held.id = 1;
  held.name = "Old";
  held.token = "mine";
  held.DeepClone(*source.model);
  EXPECT_EQ(held.id, 2);
  EXPECT_EQ(held.name, "New Name");
  EXPECT_EQ(held.token, "mine");
  EXPECT_FALSE(held.createdAt);
  // Equal pointers mean that a later change to the balance through one user also shows in the
  // other.
  EXPECT_EQ(held.currentBalance, source->currentBalance);  // shared, not copied
  EXPECT_EQ(held.userSeasonStats, source->userSeasonStats);
}

// Without a stored balance each call makes a new zero transaction and does not keep it, so changes
// made to the returned object are lost to the user.
TEST(ModelUser, CurrentBalanceFallsBackToAFreshZero) {
  User user;
  auto first = user.GetCurrentBalance();
  // Both results stay alive together; were the first released, the second could reuse its address
  // and the inequality check would mean nothing.
  auto second = user.GetCurrentBalance();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->newBalance, 0);
  EXPECT_NE(first, second);
  EXPECT_FALSE(user.currentBalance);
  user.currentBalance = MakePtr<CoinTransaction>();
  user.currentBalance->newBalance = 40;
  // Once a balance is set, the getter hands back that same object, here the one holding 40, and no
  // longer a fresh one.
  EXPECT_EQ(user.GetCurrentBalance(), user.currentBalance);
}

}  // namespace
