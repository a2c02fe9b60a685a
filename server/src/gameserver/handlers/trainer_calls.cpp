// The trainer calls of API.Wrestler: making a retired wrestler a trainer, listing
// trainers, training, and a trainer's public terms.
#include <algorithm>
#include <vector>

#include "gameserver/game/accounts.h"
#include "gameserver/game/card_collection.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/game/news.h"
#include "gameserver/game/roster.h"
#include "gameserver/handlers/wrestler_calls.h"
#include "gameserver/http/call_context.h"
#include "gameserver/http/refusal.h"
#include "gameserver/http/router.h"
#include "gameserver/store/db.h"
#include "gameserver/views/card_view.h"
#include "gameserver/views/wrestler_view.h"
#include "gameserver/world.h"

namespace GameServer {

namespace {

// The order has to match the indexes of stats and ceilings in WrestlerRow, since TrainWrestler
// uses one slot number for all three: slot 2 writes the brawling column.
const char* kStatColumns[4] = {"highflying", "powerhouse", "brawling", "technical"};

Json SetWrestlerAsTrainer(CallContext& ctx) {
  int32_t wrestlerId = ctx.form.Int("wrestler_id");
  WrestlerRow w = RequireOwnWrestler(ctx.db, ctx.userId, wrestlerId);
  if (!w.retired) throw Refusal("Only a retired wrestler can become a trainer.");
  if (w.trainer) throw Refusal("That wrestler is already a trainer.");
  MoveCoins(ctx.db, ctx.now, ctx.userId, -Rules::kMakeTrainerCost, Catalogue::kCoinsMakeTrainer);
  // A new trainer starts private with the default fee. It stays out of all_trainers, and
  // PayForTraining turns other players away, until SetTrainer makes it public.
  ctx.db.Do("UPDATE wrestlers SET is_trainer = 1, is_public = 0, training_fee = ?, updated_at = ? WHERE id = ?",
            Rules::kDefaultTrainerFee, ctx.now, wrestlerId);
  return Json::Object().Set("wrestler", WrestlerJson(ctx.db, ctx.season, wrestlerId));
}

// Runs the query to its end and builds one view per row. The first column has to be a wrestler id;
// match results are left out of the view.
Json WrestlerList(CallContext& ctx, Query q) {
  Json list = Json::Array();
  while (q.Next()) list.Push(WrestlerJson(ctx.db, ctx.season, q.Int(0), {.matchResults = false}));
  return list;
}

// Sends three lists in one reply: wrestlers who can be trained, the player's own trainers and the
// public ones. The last query does not leave the player out, so their own public trainer can
// appear in two lists.
Json GetTrainers(CallContext& ctx) {
  Json reply = Json::Object();
  reply.Set("my_wrestlers",
            WrestlerList(ctx, ctx.db.Run("SELECT id FROM wrestlers WHERE user_id = ? AND fired = 0 AND retired = 0 "
                                         "ORDER BY id",
                                         ctx.userId)));
  reply.Set("my_trainers",
            WrestlerList(ctx, ctx.db.Run("SELECT id FROM wrestlers WHERE user_id = ? AND fired = 0 AND is_trainer = 1 "
                                         "ORDER BY id",
                                         ctx.userId)));
  // Cheapest first, so the limit cuts off the dearest trainers; the id settles equal fees.
  reply.Set("all_trainers",
            WrestlerList(ctx, ctx.db.Run("SELECT id FROM wrestlers WHERE fired = 0 AND is_trainer = 1 AND is_public = 1 "
                                         "ORDER BY training_fee, id LIMIT ?",
                                         Rules::kSearchResultsMax * 2)));
  return reply;
}

// Pays for a training: the minimum with one's own trainer, else the public fee, of which
// the trainer's owner gets all but the tax.
void PayForTraining(CallContext& ctx, const WrestlerRow& trainer) {
  // One's own trainer costs the same whether public or private, and no income or news follows.
  if (trainer.userId == ctx.userId) {
    MoveCoins(ctx.db, ctx.now, ctx.userId, -Rules::kOwnTrainerCost, Catalogue::kCoinsTraining);
    return;
  }
  if (!trainer.isPublic) throw Refusal("That trainer does not take outside wrestlers.");
  int fee = trainer.trainingFee;
  MoveCoins(ctx.db, ctx.now, ctx.userId, -fee, Catalogue::kCoinsTraining);
  // Whole-number division rounds the tax down, in the owner's favour. If the tax were 15 per cent,
  // a fee of 1,005 would give 15,075 / 100 = 150 in tax and 855 in income.
  int income = fee - fee * Rules::kTrainerTaxPercent / 100;
  // The player has paid the full fee by now. With no owner, or a computer roster as owner, nobody
  // is credited and no news is written.
  if (trainer.userId && income > 0 && !IsComputerRoster(ctx.db, trainer.userId)) {
    MoveCoins(ctx.db, ctx.now, trainer.userId, income, Catalogue::kCoinsTrainerIncome);
    WriteNews(ctx.db, ctx.now,
              {.userId = trainer.userId,
               .kind = Catalogue::kNewsTrainerIncome,
               .title = "Trainer Income",
               .description = trainer.name + " trained a wrestler and earned you " + std::to_string(income) +
                              " coins."});
  }
}

// Checks both wrestlers, takes the payment, then raises some randomly chosen stats and may add a
// move card. The trainer may belong to anyone, which is why it is looked up without the ownership
// check.
Json TrainWrestler(CallContext& ctx) {
  int32_t wrestlerId = ctx.form.Int("wrestler_id");
  int32_t trainerId = ctx.form.Int("trainer_id");
  WrestlerRow w = RequireOwnWrestler(ctx.db, ctx.userId, wrestlerId);
  if (w.retired) throw Refusal("A retired wrestler cannot train.");
  auto trainer = FindWrestler(ctx.db, trainerId);
  if (!trainer || !trainer->trainer) throw Refusal("That wrestler is not a trainer.");
  if (trainer->id == w.id) throw Refusal("A wrestler cannot train themselves.");

  // Slots still below their ceiling. They are gathered before the payment, so a wrestler with
  // nothing left to gain is refused without being charged.
  std::vector<int> open;
  for (int i = 0; i < 4; ++i)
    if (w.stats[i] < w.ceilings[i]) open.push_back(i);
  if (open.empty()) throw Refusal("This wrestler has reached every ceiling; training cannot help any more.");
  PayForTraining(ctx, *trainer);

  // Shuffling and then taking from the front picks distinct stats at random, so no slot is raised
  // twice in one training.
  std::shuffle(open.begin(), open.end(), ctx.world.rng());
  // Capped by the open slots: a roll of 3 with two open stats raises two.
  int raised = std::min<int>(static_cast<int>(open.size()), ctx.world.RandomInt(1, Rules::kTrainStatsRaisedMax));
  for (int k = 0; k < raised; ++k) {
    int slot = open[static_cast<size_t>(k)];
    // The gain stops at the ceiling: a stat of 58 with a ceiling of 60 and a roll of 5 becomes 60.
    // The value read at the start is still good here because each slot comes up once.
    int value = std::min(w.ceilings[slot], w.stats[slot] + ctx.world.RandomInt(Rules::kTrainGainMin, Rules::kTrainGainMax));
    // The column name comes from our own table, never from the request.
    ctx.db.Do(std::string("UPDATE wrestlers SET ") + kStatColumns[slot] + " = ?, updated_at = ? WHERE id = ?", value,
              ctx.now, wrestlerId);
  }

  Json reply = Json::Object();
  // Read back from the database, so it has to follow the updates above.
  reply.Set("new_stats", WrestlerStatsJson(ctx.db, wrestlerId));
  // A one in kTrainCardOneIn chance; without the card, the reply has no "card" field at all.
  if (ctx.world.RandomInt(1, Rules::kTrainCardOneIn) == 1) {
    int move = ctx.world.RandomInt(1, static_cast<int>(Catalogue::kMoves.size()));
    reply.Set("card", UserMoveCardJson(ctx.db, GiveRolledMoveCard(ctx.db, ctx.world.rng(), ctx.userId, move, ctx.now)));
  }
  return reply;
}

// Changes whether a trainer is public and what they charge. The fee limits refuse only a public
// setting; a private one goes through with any number.
Json SetTrainer(CallContext& ctx) {
  int32_t trainerId = ctx.form.Int("trainer_id");
  int32_t isPublic = ctx.form.Int("is_public");
  int32_t fee = ctx.form.Int("training_fee");
  WrestlerRow w = RequireOwnWrestler(ctx.db, ctx.userId, trainerId);
  if (!w.trainer) throw Refusal("That wrestler is not a trainer.");
  if (isPublic != 0 && isPublic != 1) throw Refusal("Field \"is_public\" must be 0 or 1.");
  if (isPublic == 1 && fee < Rules::kPublicFeeMin) throw Refusal("The training fee must be at least 1,000 coins");
  if (isPublic == 1 && fee > Rules::kPublicFeeMax) throw Refusal("The training fee cannot exceed 50,000 coins");
  // A private trainer's fee is not charged to anyone; an unusable one keeps the old fee.
  int stored = fee >= 0 && fee <= Rules::kPublicFeeMax ? fee : w.trainingFee;
  // With isPublic 0, a fee of 500 is stored though it is below the public minimum, while 60,000
  // keeps the old fee. Going public again sends a fee through the checks above.
  ctx.db.Do("UPDATE wrestlers SET is_public = ?, training_fee = ?, updated_at = ? WHERE id = ?", isPublic, stored,
            ctx.now, trainerId);
  return Json::Object();
}

}  // namespace

void AddTrainerCalls(Router& router) {
  router.Add("/api/wrestler/setWrestlerAsTrainer", SetWrestlerAsTrainer);
  router.Add("/api/wrestler/getTrainers", GetTrainers);
  router.Add("/api/wrestler/trainWrestler", TrainWrestler);
  router.Add("/api/wrestler/setTrainer", SetTrainer);
}

}  // namespace GameServer
