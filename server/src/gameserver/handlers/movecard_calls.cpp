// API.MoveCard: the player's card collection, a wrestler's deck with its signature and
// finisher, merging, selling and buying packs.
#include <algorithm>

#include "gameserver/game/accounts.h"
#include "gameserver/game/card_collection.h"
#include "gameserver/game/catalogue.h"
#include "gameserver/game/decks.h"
#include "gameserver/game/roster.h"
#include "gameserver/http/call_context.h"
#include "gameserver/http/refusal.h"
#include "gameserver/http/router.h"
#include "gameserver/rules.h"
#include "gameserver/store/db.h"
#include "gameserver/views/account_view.h"
#include "gameserver/views/card_view.h"
#include "gameserver/world.h"

namespace GameServer {

namespace {

Json GetUserMoveCards(CallContext& ctx) { return Json::Object().Set("cards", CollectionJson(ctx.db, ctx.userId)); }

// The deck and the two special cards are separate parts of the reply, read from their own slots.
Json GetWrestlerMoveCards(CallContext& ctx) {
  int32_t wrestlerId = ctx.form.Int("wrestler_id");
  RequireOwnWrestler(ctx.db, ctx.userId, wrestlerId);
  Json reply = Json::Object();
  reply.Set("cards", DeckJson(ctx.db, wrestlerId));
  // A slot id of 0 means that no such card is set; the key is then left out of the reply and not
  // sent as null. The finisher below works the same way.
  if (int64_t slot = SpecialSlot(ctx.db, wrestlerId, kSignatureCard))
    reply.Set("signature_card", WrestlerMoveCardJson(ctx.db, slot));
  if (int64_t slot = SpecialSlot(ctx.db, wrestlerId, kFinisherCard))
    reply.Set("finisher_card", WrestlerMoveCardJson(ctx.db, slot));
  return reply;
}

Json AssignMoveCard(CallContext& ctx) {
  int32_t wrestlerId = ctx.form.Int("wrestler_id");
  int32_t cardId = ctx.form.Int("user_move_card_id");
  RequireOwnWrestler(ctx.db, ctx.userId, wrestlerId);
  // The card's ownership is checked while the arguments are built, so a card of another player
  // fails before the deck is touched.
  AssignToDeck(ctx.db, wrestlerId, RequireOwnCard(ctx.db, ctx.userId, cardId), ctx.now);
  return Json::Object().Set("cards", DeckJson(ctx.db, wrestlerId));
}

Json RemoveMoveCard(CallContext& ctx) {
  int32_t slotId = ctx.form.Int("wrestler_move_card_id");
  // The request names a slot and no wrestler, so RemoveFromDeck is given the user id to work with
  // and hands back the wrestler whose deck the reply shows.
  int64_t wrestlerId = RemoveFromDeck(ctx.db, ctx.userId, slotId);
  return Json::Object().Set("cards", DeckJson(ctx.db, wrestlerId));
}

// Shared by SetSignature and SetFinisher, which differ in the role alone. It replies with the one
// slot that was set, not the whole deck.
Json SetSpecial(CallContext& ctx, DeckRole role) {
  int32_t cardId = ctx.form.Int("user_move_card_id");
  int32_t wrestlerId = ctx.form.Int("wrestler_id");
  RequireOwnWrestler(ctx.db, ctx.userId, wrestlerId);
  int64_t slot = SetSpecialCard(ctx.db, wrestlerId, role, RequireOwnCard(ctx.db, ctx.userId, cardId), ctx.now);
  return Json::Object().Set("card", WrestlerMoveCardJson(ctx.db, slot));
}

Json SetSignature(CallContext& ctx) { return SetSpecial(ctx, kSignatureCard); }
Json SetFinisher(CallContext& ctx) { return SetSpecial(ctx, kFinisherCard); }

// Turns two copies of a move into one new card. All the checks come first, because the coins and
// both old cards are gone once the merge begins.
Json MergeMoveCards(CallContext& ctx) {
  int32_t aId = ctx.form.Int("user_move_card_a_id");
  int32_t bId = ctx.form.Int("user_move_card_b_id");
  // The same id twice would pass the ownership and same-move checks below, and one card would
  // count as two.
  if (aId == bId) throw Refusal("Pick two different cards to merge.");
  OwnedCard a = RequireOwnCard(ctx.db, ctx.userId, aId);
  OwnedCard b = RequireOwnCard(ctx.db, ctx.userId, bId);
  if (a.moveId != b.moveId) throw Refusal("Only two copies of the same move can be merged.");
  // Both rows are deleted below, so both cards have to pass the free-card check, not just the
  // first.
  RequireFreeCard(ctx.db, a);
  RequireFreeCard(ctx.db, b);
  // The stronger copy decides: with a full damage of 50, copies of 50 and 20 are refused, while 49
  // and 20 may merge. Both are copies of one move, so the maximum read from a serves for both.
  if (std::max(a.damage, b.damage) >= a.maxDamage)
    throw Refusal("Your " + a.moveName + " already deals its full damage; merging would not make it stronger.");
  MoveCoins(ctx.db, ctx.now, ctx.userId, -Rules::kMergeCost, Catalogue::kCoinsCardMerge);
  ctx.db.Do("DELETE FROM user_move_cards WHERE id IN (?, ?)", a.id, b.id);
  // The result is a new row with its own id, and the ids the client sent are no longer valid. The
  // reply therefore carries the whole collection as well as the new card.
  int64_t merged = GiveMoveCard(ctx.db, ctx.userId, a.moveId, MergedDamage(a.damage, b.damage, a.maxDamage), ctx.now);
  return Json::Object().Set("cards", CollectionJson(ctx.db, ctx.userId)).Set("new_card", UserMoveCardJson(ctx.db, merged));
}

Json SellMoveCard(CallContext& ctx) {
  int32_t cardId = ctx.form.Int("user_move_card_id");
  OwnedCard card = RequireOwnCard(ctx.db, ctx.userId, cardId);
  // A card still in use has to be refused here, or its deck slot would point at a deleted row.
  RequireFreeCard(ctx.db, card);
  ctx.db.Do("DELETE FROM user_move_cards WHERE id = ?", card.id);
  // Positive, as the coins go to the player. The price is the same for any card, whatever its move
  // or damage. The returned id lets the reply show the transaction.
  int64_t paid = MoveCoins(ctx.db, ctx.now, ctx.userId, Rules::kSellPrice, Catalogue::kCoinsCardSale);
  return Json::Object()
      .Set("cards", CollectionJson(ctx.db, ctx.userId))
      .Set("coin_transaction", CoinTransactionJson(ctx.db, paid));
}

Json BuyMoveCardPack(CallContext& ctx) {
  // Payment comes before the cards are rolled. Its id is kept for the reply, which shows the new
  // cards and the coin transaction together.
  int64_t paid = MoveCoins(ctx.db, ctx.now, ctx.userId, -Rules::kMoveCardPackPrice, Catalogue::kCoinsCardPack);
  Json cards = Json::Array();
  // The cards are drawn with the world's own generator, and the ids handed back are those of the
  // cards just added.
  for (int64_t id : OpenMoveCardPack(ctx.db, ctx.world.rng(), ctx.userId, ctx.now)) cards.Push(UserMoveCardJson(ctx.db, id));
  return Json::Object().Set("cards", std::move(cards)).Set("coin_transaction", CoinTransactionJson(ctx.db, paid));
}

}  // namespace

// Binds the collection, deck and shop handlers to their paths. Signature and finisher keep
// separate paths although they share one function.
void AddMoveCardCalls(Router& router) {
  router.Add("/api/movecard/getUserMoveCards", GetUserMoveCards);
  router.Add("/api/movecard/getWrestlerMoveCards", GetWrestlerMoveCards);
  router.Add("/api/movecard/assignMoveCard", AssignMoveCard);
  router.Add("/api/movecard/removeMoveCard", RemoveMoveCard);
  router.Add("/api/movecard/setSignature", SetSignature);
  router.Add("/api/movecard/setFinisher", SetFinisher);
  router.Add("/api/movecard/mergeMoveCards", MergeMoveCards);
  router.Add("/api/movecard/sellMoveCard", SellMoveCard);
  router.Add("/api/movecard/buyMoveCardPack", BuyMoveCardPack);
}

}  // namespace GameServer
