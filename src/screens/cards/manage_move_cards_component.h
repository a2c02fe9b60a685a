#pragma once
// ManageMoveCardsComponent: the player's card collection. In view mode a tap
// opens the card's full view; in merge mode the player picks two copies of
// the same move (by their place in the list) and merges them on the server
// into one new card, which is then shown over a fresh list. Picks survive a
// change of mode, though the items drawn again no longer mark them.
//
// A merge refused for lack of coins raises OnLogicFailure, then
// OnCoinFailure, and shows nothing else. An empty collection shows its own
// view (`noCardsWrap`) in place of the list.
#include <cstdint>
#include <map>
#include <string>

#include "api/events.h"
#include "core/events.h"
#include "core/opened_screens.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderManageMoveCard;
class RenderMoveCard;

class ManageMoveCardsComponent : public ManageMoveCardsComponentBase {
 public:
  static constexpr const char* kViewMode = "view";
  // What the scene's merge button passes to SetMode (any text but "view").
  static constexpr const char* kMergeMode = "merge";
  static constexpr const char* kLoading = "Loading all your move cards...";
  static constexpr const char* kLoaded = "Loading complete.";
  static constexpr const char* kSettingMode = "Setting new card mode...";
  static constexpr const char* kCombining = "Combining move cards...";
  static constexpr const char* kCombined = "Complete!";
  static constexpr size_t kColumns = 4;

  Array<Models::UserMoveCard> userMoveCards;
  std::string mode = kViewMode;
  Ptr<Models::UserMoveCard> cardA, cardB;
  int32_t cardAIndex = -1, cardBIndex = -1;
  bool initialSet = false;
  std::map<int32_t, Ref<RenderManageMoveCard>> moveCardDictionary;
  Ref<View> cardListContent;
  Ref<View> movesTransform;  // the list's sizing box
  Template moveCardTemplate;  // an item carrying a RenderManageMoveCard
  Ref<View> fullviewWrap;
  Ref<RenderMoveCard> fullviewMoveCard;
  Ref<View> newMergeviewWrap;
  Ref<RenderMoveCard> newMergeviewMoveCard;
  Ref<View> mergeButtonOff;
  Ref<View> mergeButtonOn;
  Ref<View> mergeTutorial;
  Ref<View> mergeHelper;
  Ref<View> mergeHelperText;
  Ref<View> mergeCostText;
  Ref<View> mergeBtn;
  Ref<View> wrestlerMoveCardWarning;
  Ref<View> noCardsWrap;  // shown for an empty collection
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  API::Events::CoinFailure OnCoinFailure;
  ::ManageCardSelectedEvent OnManageCardSelectedEvent;  // never raised

  void Render() override;
  // The mode buttons: "view", or merge mode for any other text.
  void SetMode(const std::string& newMode);
  void AttemptGetUserMoveCards();
  void ShowUserCards();
  // Draws every item again in the current mode.
  void AlterUserCards();
  void ClearUserCardContainer();
  void ManageCardSelectedEvent(const Ptr<Models::UserMoveCard>& card, int32_t index);
  void AttemptMergeMoveCards();
  void ResetMerge();
  void ShowFullViewModal(const Ptr<Models::UserMoveCard>& card);
  void HideFullViewModal();
  void ShowNewMergeViewModal(const Ptr<Models::UserMoveCard>& card);
  void HideNewMergeViewModal();
  void HideTutorial();
  void Destroy() { GetView().Destroy(); }

 protected:
  void Start() override { moveCardDictionary.clear(); }

 private:
  RenderManageMoveCard* Item(int32_t index) const;
  // The move both picks must share: that of whichever pick is set.
  int32_t PickedMove() const;
  void ShowMergeButtonIfReady();
};
