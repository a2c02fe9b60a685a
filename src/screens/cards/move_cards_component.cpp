/*
 * Edits one wrestler's deck of moves along with its signature and finisher cards. Start loads all
 * three in one call, while Render draws only the name and stats. Free slots and the change methods
 * lead to a selector listing the player's own cards, and two flags, `showFinishers` and
 * `settingSignature`, remember what the pick is for. The pick goes to the server, and the reply
 * redraws the deck or the one special card. The requests all go through Call, which gives them the
 * same loader and failure handling.
 */
#include "screens/cards/move_cards_component.h"

#include <utility>

#include "api/http_response.h"
#include "api/movecard.h"
#include "avatar/render_wrestler_stats.h"
#include "core/execute_call.h"
#include "core/game_manager.h"
#include "core/openers/parent_rule.h"
#include "core/shell_loader.h"
#include "core/view_helpers.h"
#include "models/card.h"
#include "models/wrestler.h"
#include "platform/text.h"
#include "screens/cards/card_list_height.h"
#include "screens/cards/render_all_move_card.h"
#include "screens/cards/render_assigned_move_card.h"

void MoveCardsComponent::Start() {
  if (wrestler) AttemptGetWrestlerMoveCards();
}

void MoveCardsComponent::Render() {
  if (!wrestler) return;
  showWrestlerStats();
  if (wrestlerName) wrestlerName->SetText(wrestler->name);
}

void MoveCardsComponent::showWrestlerStats() {
  if (!wrestler || !wrestlerStatsView) return;
  ShowStatsOf(*wrestlerStatsView, *wrestler);
}

// Runs one request with its loading text. The success handler comes before the request's arguments
// so that the pack can stand last and be deduced, even when it is empty as for the collection.
// Success handlers set their own closing loader text; a refusal shows the server's message and
// then raises OnLogicFailure.
template <class Request, class OnParsed, class... A>
void MoveCardsComponent::Call(const char* loading, OnParsed onParsed, A... arguments) {
  CallShellLoader(loading, GameManager::kIconSpinner);
  ExecuteCall<Request>(
      *this, arguments..., std::move(onParsed), [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        CallShellLoader(response->message, GameManager::kIconError);
        OnLogicFailure.Invoke(response);
      });
}

void MoveCardsComponent::AttemptGetWrestlerMoveCards() {
  if (!wrestler) return;
  using Call = API::MoveCard::GetWrestlerMoveCards::Request;
  // The alias hides the member template of the same name inside this method, so `this->` is needed
  // to reach the template.
  this->Call<Call>(
      kLoadingDeck,
      [this](Ptr<API::MoveCard::GetWrestlerMoveCards::Response> response) {
        CallShellLoader(kLoaded, GameManager::kIconCheck);
        ShowDeck(response->cards);
        signatureCard = response->signatureCard;
        ShowSignatureCard();
        finisherCard = response->finisherCard;
        ShowFinisherCard();
      },
      wrestler->id);
}

// Loading, assigning and removing all end here, because each reply carries the full deck. The old
// slots are destroyed first, as ShowWrestlerCards only adds.
void MoveCardsComponent::ShowDeck(const Array<Models::WrestlerMoveCard>& cards) {
  wrestlerMoveCards = cards;
  ClearContainer();
  ShowWrestlerCards();
}

void MoveCardsComponent::ShowWrestlerCards() {
  // One slot per place in the deck: the deck's cards first, then free slots.
  const size_t slots = moveCardLimit > 0 ? static_cast<size_t>(moveCardLimit) : 0;
  Array<Models::WrestlerMoveCard> deck = MakeArray<Models::WrestlerMoveCard>();
  // The list is padded with null entries up to the limit. With a limit of 5 and 3 cards, the slots
  // are three cards and two nulls; with 7 cards only the first 5 are drawn. A limit of zero or
  // less gives no slots.
  for (size_t i = 0; i < slots; ++i)
    deck->push_back(wrestlerMoveCards && i < wrestlerMoveCards->size() ? (*wrestlerMoveCards)[i] : nullptr);
  CloneRows<RenderAssignedMoveCard>(
      assignedMoveCardTemplate, moveListContent, deck,
      [this](RenderAssignedMoveCard& slot, const Ptr<Models::WrestlerMoveCard>& card) {
        // A null entry marks a free slot: it gets the add listener and the add drawing instead of
        // a card and a removal listener.
        if (card) {
          slot.wrestlerMoveCard = card;
          slot.OnAssignedCardSelectedEvent.AddListener(
              *this, [this](Ptr<Models::WrestlerMoveCard> c) { AssignedCardSelectedEvent(c); });
          slot.Render();
        } else {
          slot.OnAddCardSelectedEvent.AddListener(*this, [this] { TriggerAddCardEvent(); });
          slot.RenderAdd();
        }
      });
}

void MoveCardsComponent::ClearContainer() {
  if (moveListContent) moveListContent->DestroyChildren();
}

void MoveCardsComponent::ShowSpecial(const Ref<View>& slotView, const Ref<View>& noCardText,
                                     const Ptr<Models::WrestlerMoveCard>& card) {
  auto* slot = slotView ? slotView->GetComponent<RenderAssignedMoveCard>() : nullptr;
  // A missing card and a view without its slot component end the same way, with the slot hidden
  // and the "no card" text shown.
  if (!card || !slot) {
    SetShown(slotView, false);
    SetShown(noCardText, true);
    return;
  }
  slot->wrestlerMoveCard = card;
  // A signature or finisher is replaced through the selector, so its slot offers no removal.
  slot->showRemove = false;
  slot->Render();
  SetShown(slotView, true);
  SetShown(noCardText, false);
}

void MoveCardsComponent::ShowSignatureCard() { ShowSpecial(signatureCardView, noSignatureText, signatureCard); }
void MoveCardsComponent::ShowFinisherCard() { ShowSpecial(finisherCardView, noFinisherText, finisherCard); }

void MoveCardsComponent::ChangeSignatureCard() {
  // Set before the selector opens and kept until hideAllCardSelector, so the later pick is sent as
  // a signature and not as a deck card.
  settingSignature = true;
  if (allMovesModalTitle) allMovesModalTitle->SetText(kSignatureTitle);
  ShowAllCardSelector(false);
}

void MoveCardsComponent::ChangeFinisherCard() {
  if (allMovesModalTitle) allMovesModalTitle->SetText(kFinisherTitle);
  ShowAllCardSelector(true);
}

void MoveCardsComponent::ShowMoveCards() {
  if (allMovesModalTitle) allMovesModalTitle->SetText(kMoveTitle);
  ShowAllCardSelector(false);
}

void MoveCardsComponent::ShowAllCardSelector(bool finishers) {
  if (!wrestler) return;
  // The flag must be set before the fetch, because ShowUserCards filters by it when the reply
  // arrives.
  showFinishers = finishers;
  AttemptGetUserMoveCards();
  SetShown(allCardsModal, true);
}

// Resets both purpose flags, so the next opening starts as a plain deck assignment unless a change
// method says otherwise.
void MoveCardsComponent::hideAllCardSelector() {
  showFinishers = false;
  settingSignature = false;
  SetShown(allNoFinishersFoundText, false);
  SetShown(allCardsModal, false);
}

void MoveCardsComponent::AttemptGetUserMoveCards() {
  // The list of an earlier opening goes at once, so it is never picked from.
  ClearUserCardContainer();
  SetShown(allNoFinishersFoundText, false);
  this->Call<API::MoveCard::GetUserMoveCards::Request>(
      kLoadingCollection, [this](Ptr<API::MoveCard::GetUserMoveCards::Response> response) {
        CallShellLoader(kLoaded, GameManager::kIconCheck);
        userMoveCards = response->cards;
        // Cleared a second time because two openings in quick succession can have two replies on
        // the way, and each would add its entries to the list.
        ClearUserCardContainer();
        ShowUserCards();
      });
}

void MoveCardsComponent::ClearUserCardContainer() {
  if (allCardListContent) allCardListContent->DestroyChildren();
}

bool MoveCardsComponent::Lists(const Models::UserMoveCard& card, bool finishers) {
  int32_t type = card.moveCard ? card.moveCard->moveCardTypeID : 0;
  // Type 1 is kept out of the finisher list and type 2 out of the other lists. Any other type
  // appears in both, and so does a card without its move, which counts as type 0.
  return finishers ? type != 1 : type != 2;
}

void MoveCardsComponent::ShowUserCards() {
  const size_t all = userMoveCards ? userMoveCards->size() : 0;
  // The height follows the whole collection, not the filtered entries, so it is the same for each
  // kind of list.
  SetListHeight(allMovesTransform, CardListHeight(all, kSelectorColumns));
  Array<Models::UserMoveCard> kept = MakeArray<Models::UserMoveCard>();
  if (userMoveCards)
    for (const Ptr<Models::UserMoveCard>& card : *userMoveCards)
      if (card && Lists(*card, showFinishers)) kept->push_back(card);
  CloneRows<RenderAllMoveCard>(allMoveCardTemplate, allCardListContent, kept,
                               [this](RenderAllMoveCard& entry, const Ptr<Models::UserMoveCard>& card) {
                                 entry.userMoveCard = card;
                                 entry.OnAllCardSelectedEvent.AddListener(
                                     *this, [this](Ptr<Models::UserMoveCard> c) { AllCardSelectedEvent(c); });
                                 entry.Render();
                               });
  SetShown(allCardsModal, true);
  // The "none found" text belongs to the finisher list only; for deck and signature picks an empty
  // list stays without a message.
  if (kept->empty() && showFinishers) SetShown(allNoFinishersFoundText, true);
}

void MoveCardsComponent::AllCardSelectedEvent(const Ptr<Models::UserMoveCard>& card) {
  // The finisher flag is tested first and so wins if both are set. With neither set, the card goes
  // into the deck.
  if (showFinishers) {
    AttemptSetFinisher(card);
  } else if (settingSignature) {
    AttemptSetSignature(card);
  } else {
    AttemptAssignMoveCard(card);
  }
  // Must come after the branches, since it clears the flags they read. The selector closes without
  // waiting for the reply.
  hideAllCardSelector();
}

void MoveCardsComponent::AssignedCardSelectedEvent(const Ptr<Models::WrestlerMoveCard>& card) {
  // Closing the selector also drops any pending signature or finisher choice before the removal is
  // sent.
  hideAllCardSelector();
  AttemptRemoveMoveCard(card);
}

void MoveCardsComponent::AttemptAssignMoveCard(const Ptr<Models::UserMoveCard>& card) {
  if (!wrestler || !card) return;
  this->Call<API::MoveCard::AssignMoveCard::Request>(
      kAssigning,
      [this](Ptr<API::MoveCard::AssignMoveCard::Response> response) {
        CallShellLoader(kDone, GameManager::kIconCheck);
        ShowDeck(response->cards);
      },
      wrestler->id, card->id);
}

void MoveCardsComponent::AttemptRemoveMoveCard(const Ptr<Models::WrestlerMoveCard>& card) {
  if (!wrestler || !card) return;
  // The id sent is that of the wrestler's own card entry, not of a card in the player's
  // collection, which is why no wrestler id goes with it.
  this->Call<API::MoveCard::RemoveMoveCard::Request>(
      kRemoving,
      [this](Ptr<API::MoveCard::RemoveMoveCard::Response> response) {
        CallShellLoader(kDone, GameManager::kIconCheck);
        ShowDeck(response->cards);
      },
      card->id);
}

void MoveCardsComponent::AttemptSetSignature(const Ptr<Models::UserMoveCard>& card) {
  if (!wrestler || !card) return;
  this->Call<API::MoveCard::SetSignature::Request>(
      kAssigningSignature,
      [this](Ptr<API::MoveCard::SetSignature::Response> response) {
        // A reply without the card counts as a server failure, and the signature shown before
        // stays in place.
        if (!response->card) {
          OnServerFailure.Invoke();
          return;
        }
        CallShellLoader(kDone, GameManager::kIconCheck);
        signatureCard = response->card;
        ShowSignatureCard();
      },
      wrestler->id, card->id);
}

void MoveCardsComponent::AttemptSetFinisher(const Ptr<Models::UserMoveCard>& card) {
  if (!wrestler || !card) return;
  this->Call<API::MoveCard::SetFinisher::Request>(
      kAssigningFinisher,
      [this](Ptr<API::MoveCard::SetFinisher::Response> response) {
        // As with the signature, the finisher is replaced only when the reply really holds a card.
        // Only this slot is redrawn; the deck stays as it is.
        if (!response->card) {
          OnServerFailure.Invoke();
          return;
        }
        CallShellLoader(kDone, GameManager::kIconCheck);
        finisherCard = response->card;
        ShowFinisherCard();
      },
      wrestler->id, card->id);
}
