/*
 * Shows the player's move cards as a list and merges two of them through the server. A fetch or a
 * merge replaces the collection and clears `initialSet`, which makes ShowUserCards build new
 * items; otherwise it only redraws the existing ones in the current mode. Each item reports a tap
 * with its card and its place in the list, and that place is the key for both the item map and the
 * two picks. Once both picks are set the merge button appears, and the merge reply brings the new
 * collection together with the new card.
 */
#include "screens/cards/manage_move_cards_component.h"

#include <utility>

#include "api/http_response.h"
#include "api/movecard.h"
#include "core/config.h"
#include "core/coin_refusal.h"
#include "core/execute_call.h"
#include "core/game_manager.h"
#include "core/openers/parent_rule.h"
#include "core/setting_keys.h"
#include "core/view_helpers.h"
#include "models/card.h"
#include "platform/settings.h"
#include "replay/render_move_card.h"
#include "screens/cards/card_at_rest.h"
#include "screens/cards/card_list_height.h"
#include "screens/cards/render_manage_move_card.h"

namespace {
// The move a card is a copy of; -1 for a card without its move, which
// matches no other.
int32_t MoveOf(const Ptr<Models::UserMoveCard>& card) {
  return card && card->moveCard ? card->moveCard->id : -1;
}

// The wrap is shown only once the card has been drawn. A card without its move leaves the wrap as
// it was, so no stale card pops up.
void ShowOn(const Ref<RenderMoveCard>& cardView, const Ref<View>& wrap, const Ptr<Models::UserMoveCard>& card) {
  if (!cardView || !ShowCardAtRest(*cardView, card, true)) return;
  SetShown(wrap, true);
}
}  // namespace

void ManageMoveCardsComponent::Render() {
  SetShown(mergeHelper, false);
  SetShown(fullviewWrap, false);
  AttemptGetUserMoveCards();
  // The tutorial comes up each time until HideTutorial stores the key.
  if (!Settings::Current().HasKey(SettingKeys::kSeenMergeTutorial)) SetShown(mergeTutorial, true);
}

void ManageMoveCardsComponent::HideTutorial() {
  SetShown(mergeTutorial, false);
  Settings::Current().SetInt(SettingKeys::kSeenMergeTutorial, 1);
}

void ManageMoveCardsComponent::AttemptGetUserMoveCards() {
  CallShellLoader(kLoading, GameManager::kIconSpinner);
  ExecuteCall<API::MoveCard::GetUserMoveCards::Request>(
      *this,
      [this](Ptr<API::MoveCard::GetUserMoveCards::Response> response) {
        CallShellLoader(kLoaded, GameManager::kIconCheck);
        // Without this reset ShowUserCards would merely redraw the old items and the fetched cards
        // would not appear.
        initialSet = false;
        userMoveCards = response->cards;
        ShowUserCards();
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        CallShellLoader(response->message, GameManager::kIconError);
        OnLogicFailure.Invoke(response);
      });
}

void ManageMoveCardsComponent::ShowUserCards() {
  if (initialSet) {
    AlterUserCards();
    return;
  }
  ClearUserCardContainer();
  const size_t count = userMoveCards ? userMoveCards->size() : 0;
  // Eight cards at four to a row give 2 * 520 + 100 = 1140 units; an empty collection gets 100.
  SetListHeight(movesTransform, CardListHeight(count, kColumns));
  SetShown(noCardsWrap, count == 0);
  int32_t position = 0;
  CloneRows<RenderManageMoveCard>(moveCardTemplate, cardListContent, userMoveCards,
                                  [this, &position](RenderManageMoveCard& item, const Ptr<Models::UserMoveCard>& card) {
                                    // The place is copied into the item because the counter has
                                    // moved on by the time a tap arrives. It also tells apart two
                                    // copies of the same move.
                                    const int32_t i = position++;
                                    item.userMoveCard = card;
                                    item.OnManageCardSelectedEvent.AddListener(
                                        *this, [this](Ptr<Models::UserMoveCard> c, int32_t at) {
                                          ManageCardSelectedEvent(c, at);
                                        });
                                    item.mode = mode;
                                    item.index = i;
                                    item.Render();
                                    moveCardDictionary[i] = Ref<RenderManageMoveCard>(item);
                                  });
  initialSet = true;
}

// Keeps the items and their listeners, so a change of mode needs neither a new fetch nor new
// clones.
void ManageMoveCardsComponent::AlterUserCards() {
  for (auto& [position, item] : moveCardDictionary) {
    if (!item) continue;
    item->mode = mode;
    item->Render();
  }
}

void ManageMoveCardsComponent::ClearUserCardContainer() {
  // The map is emptied together with the views, so Item cannot hand out an item of the old list.
  moveCardDictionary.clear();
  if (cardListContent) cardListContent->DestroyChildren();
}

void ManageMoveCardsComponent::SetMode(const std::string& newMode) {
  CallShellLoader(kSettingMode, GameManager::kIconSpinner);
  mode = newMode;
  bool viewing = mode == kViewMode;
  SetShown(mergeButtonOff, viewing);
  SetShown(mergeButtonOn, !viewing);
  // Before the first reply `initialSet` is false, so this builds an empty list; afterwards it
  // redraws the items in the new mode.
  ShowUserCards();
}

// Returns null for a place that has no item, including -1, so callers check the result before
// marking anything.
RenderManageMoveCard* ManageMoveCardsComponent::Item(int32_t index) const {
  auto it = moveCardDictionary.find(index);
  return it == moveCardDictionary.end() ? nullptr : it->second.Get();
}

int32_t ManageMoveCardsComponent::PickedMove() const { return MoveOf(cardA ? cardA : cardB); }

void ManageMoveCardsComponent::ManageCardSelectedEvent(const Ptr<Models::UserMoveCard>& card, int32_t index) {
  // Every tap starts with the helper hidden, which removes an earlier mismatch message. The
  // branches below and ShowMergeButtonIfReady show again whatever still applies.
  for (const Ref<View>* v : {&mergeHelper, &mergeHelperText, &mergeCostText, &mergeBtn}) SetShown(*v, false);
  if (mode == kViewMode) {
    ShowFullViewModal(card);
    return;
  }
  RenderManageMoveCard* item = Item(index);
  // Picks are compared by place before anything else, so tapping a picked card again takes the
  // pick back. With picks at places 2 and 5, a tap on 2 empties cardA and keeps cardB; a tap on
  // place 7 with the same move then fills cardA, as PickedMove falls back to cardB.
  if (index == cardAIndex) {
    if (item) item->UnselectCard();
    cardA = nullptr;
    cardAIndex = -1;
  } else if (index == cardBIndex) {
    if (item) item->UnselectCard();
    cardB = nullptr;
    cardBIndex = -1;
  } else if (!card) {
    return;
  } else if ((cardA || cardB) && MoveOf(card) != PickedMove()) {
    // Only copies of the same move merge: nothing is picked.
    SetShown(mergeHelper, true);
    SetShown(mergeHelperText, true);
  } else if (!cardA) {
    if (item) item->SelectCard();
    cardA = card;
    cardAIndex = index;
  } else {
    // A third copy replaces the second pick, whose item is unmarked.
    if (cardBIndex != -1)
      if (RenderManageMoveCard* previous = Item(cardBIndex)) previous->UnselectCard();
    if (item) item->SelectCard();
    cardB = card;
    cardBIndex = index;
  }
  // The warning stays up from the first pick until both picks are gone.
  SetShown(wrestlerMoveCardWarning, cardA || cardB);
  ShowMergeButtonIfReady();
}

void ManageMoveCardsComponent::ShowMergeButtonIfReady() {
  bool ready = cardA && cardB;
  if (ready) {
    // The helper serves two purposes: with its text it explains a mismatch, and without it it
    // accompanies the cost and the merge button.
    SetShown(mergeHelper, true);
    SetShown(mergeHelperText, false);
  }
  SetShown(mergeCostText, ready);
  SetShown(mergeBtn, ready);
}

void ManageMoveCardsComponent::AttemptMergeMoveCards() {
  // The ids of both picks are read for the request, so nothing is sent until both are set.
  if (!cardA || !cardB) return;
  SetShown(wrestlerMoveCardWarning, false);
  SetShown(mergeHelper, false);
  CallShellLoader(kCombining, GameManager::kIconSpinner);
  ExecuteCall<API::MoveCard::MergeMoveCards::Request>(
      *this, cardA->id, cardB->id,
      [this](Ptr<API::MoveCard::MergeMoveCards::Response> response) {
        CallShellLoader(kCombined, GameManager::kIconCheck);
        userMoveCards = response->cards;
        // The reply replaces the whole collection, so the list must be rebuilt before the new card
        // is shown over it. The picks are dropped afterwards because their places belonged to the
        // old list. A failed merge runs none of this and keeps the picks.
        initialSet = false;
        ShowUserCards();
        ShowNewMergeViewModal(response->newCard);
        ResetMerge();
        // The merge was paid for: the balance shown follows.
        if (Config* config = Config::Instance()) config->UpdateCurrentBalance();
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      ReportCoinRefusal(OnLogicFailure, OnCoinFailure));
}

// Clears the cards and their places together, since the tap handler tests the places and the merge
// tests the cards. It does not unmark items; the merge calls it after they have been rebuilt.
void ManageMoveCardsComponent::ResetMerge() {
  cardA = cardB = nullptr;
  cardAIndex = cardBIndex = -1;
}

void ManageMoveCardsComponent::ShowFullViewModal(const Ptr<Models::UserMoveCard>& card) {
  ShowOn(fullviewMoveCard, fullviewWrap, card);
}
void ManageMoveCardsComponent::HideFullViewModal() { SetShown(fullviewWrap, false); }

void ManageMoveCardsComponent::ShowNewMergeViewModal(const Ptr<Models::UserMoveCard>& card) {
  ShowOn(newMergeviewMoveCard, newMergeviewWrap, card);
}
void ManageMoveCardsComponent::HideNewMergeViewModal() { SetShown(newMergeviewWrap, false); }
