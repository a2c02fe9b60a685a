#pragma once
// MoveCardsComponent: one wrestler's move cards. The deck shows a fixed
// number of slots (cards beyond them are not shown, free slots are add
// buttons), beside the signature and finisher slots. A selector lists the
// whole collection to add a card to the deck, or to choose the signature
// (regular cards) or the finisher (finisher cards); a card in use elsewhere
// cannot be picked. Removing a card is its slot's remove button.
//
// Every call shows its loader text, then "Done." (or the server's refusal,
// coins included: nothing here spends coins). A screen opened without a
// wrestler shows nothing and sends nothing.
#include <cstdint>
#include <string>

#include "api/events.h"
#include "core/events.h"
#include "core/opened_screens.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderWrestlerStats;
class Text;

class MoveCardsComponent : public MoveCardsComponentBase {
 public:
  static constexpr const char* kLoadingDeck = "Loading wrestler move cards...";
  static constexpr const char* kLoadingCollection = "Loading all your move cards...";
  static constexpr const char* kLoaded = "Loading complete.";
  static constexpr const char* kAssigning = "Assigning move card to wrestler...";
  static constexpr const char* kRemoving = "Removing move card from wrestler...";
  static constexpr const char* kAssigningSignature = "Assigning signature move card to wrestler...";
  static constexpr const char* kAssigningFinisher = "Assigning finisher move card to wrestler...";
  static constexpr const char* kDone = "Done.";
  static constexpr const char* kSignatureTitle = "Choose a Move Card to set as Signature (+5 damage)";
  static constexpr const char* kFinisherTitle = "Choose a Finisher Card";
  static constexpr const char* kMoveTitle = "Choose a Move Card";
  static constexpr size_t kSelectorColumns = 3;

  Array<Models::WrestlerMoveCard> wrestlerMoveCards;  // the deck
  Ptr<Models::WrestlerMoveCard> signatureCard;
  Ptr<Models::WrestlerMoveCard> finisherCard;
  Array<Models::UserMoveCard> userMoveCards;  // the collection, as the selector last fetched it
  int32_t moveCardLimit = 15;
  bool showFinishers = false;
  bool settingSignature = false;
  Ref<View> finisherCardView;   // carries a RenderAssignedMoveCard
  Ref<View> signatureCardView;  // carries a RenderAssignedMoveCard
  Ref<View> noFinisherText;
  Ref<View> noSignatureText;
  Ref<Text> wrestlerName;
  Ref<RenderWrestlerStats> wrestlerStatsView;
  Ref<View> moveListContent;
  Template assignedMoveCardTemplate;  // a deck slot carrying a RenderAssignedMoveCard
  Ref<View> allCardsModal;
  Ref<Text> allMovesModalTitle;
  Ref<View> allCardListContent;
  Ref<View> allMovesTransform;  // the selector list's sizing box
  Template allMoveCardTemplate;  // an entry carrying a RenderAllMoveCard
  Ref<View> allNoFinishersFoundText;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  API::Events::CoinFailure OnCoinFailure;     // never raised: nothing here spends coins
  ::AllCardSelectedEvent OnAllCardSelectedEvent;  // never raised

  void Render() override;
  void showWrestlerStats();
  void AttemptGetWrestlerMoveCards();
  void ShowWrestlerCards();
  // Destroys every deck slot.
  void ClearContainer();
  void ShowSignatureCard();
  void ShowFinisherCard();
  void ShowSpecialCards() {}
  // The signature and finisher slots' buttons.
  void ChangeSignatureCard();
  void ChangeFinisherCard();
  void ShowMoveCards();
  // An empty deck slot's add button.
  void TriggerAddCardEvent() { ShowMoveCards(); }
  void ShowAllCardSelector(bool showFinishers);
  // The selector's close button.
  void hideAllCardSelector();
  void AttemptGetUserMoveCards();
  void ClearUserCardContainer();
  void ShowUserCards();
  // A card picked in the selector: the finisher, the signature or a deck card.
  void AllCardSelectedEvent(const Ptr<Models::UserMoveCard>& card);
  // A deck card's remove button.
  void AssignedCardSelectedEvent(const Ptr<Models::WrestlerMoveCard>& card);
  void AttemptAssignMoveCard(const Ptr<Models::UserMoveCard>& card);
  void AttemptRemoveMoveCard(const Ptr<Models::WrestlerMoveCard>& card);
  void AttemptSetSignature(const Ptr<Models::UserMoveCard>& card);
  void AttemptSetFinisher(const Ptr<Models::UserMoveCard>& card);
  void Destroy() { GetView().Destroy(); }

  // Whether the selector lists `card`: finishers (type 2) are left out of
  // the deck and signature selectors, regular cards (type 1) out of the
  // finisher selector; a card of any other type is listed by both.
  static bool Lists(const Models::UserMoveCard& card, bool showFinishers);

 protected:
  void Start() override;

 private:
  // Runs `Request` with `arguments`, the loader saying `loading`; a refusal
  // shows its message and raises OnLogicFailure, a failed call OnServerFailure.
  template <class Request, class OnParsed, class... A>
  void Call(const char* loading, OnParsed onParsed, A... arguments);
  // The deck's reply: the new deck drawn again.
  void ShowDeck(const Array<Models::WrestlerMoveCard>& cards);
  // Shows `card` in `slotView` (no remove button) and hides `noCardText`,
  // or, without a card, the reverse.
  static void ShowSpecial(const Ref<View>& slotView, const Ref<View>& noCardText,
                          const Ptr<Models::WrestlerMoveCard>& card);
};
