#pragma once
// StoreComponent: the store tab. It sells a move-card pack (a fixed offer:
// the bought cards are revealed one tap at a time) and the server's ring-gear
// packs (the scene feeds OnGetGearPacksSuccessful to RenderGearPacks; a pack
// can be previewed piece by piece before it is bought, and a bought pack's
// pieces are shown the same way).
//
// A confirmation or a reveal hides the shell's tabs; the last item shown or
// a cancelled confirmation shows them again and hides the inbox/season
// block, which the store tab keeps hidden. A refused or failed purchase
// leaves the tabs hidden: the scene gives the way back.
#include <cstdint>
#include <string>

#include "api/events.h"
#include "core/events.h"
#include "core/opened_screens.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class RenderMoveCard;
class RenderWrestlerGear;
class Text;
namespace Models {
class GearPackGear;
}

class StoreComponent : public StoreComponentBase {
 public:
  static constexpr const char* kLoading = "Loading store items...";
  static constexpr const char* kLoaded = "Done";
  static constexpr const char* kBuyingCards = "Purchasing move pack...";
  static constexpr const char* kBought = "Complete";
  static constexpr const char* kBuyingGear = "Purchasing ring gear pack...";
  static constexpr const char* kPreviewTitle = "PREVIEWING RING GEAR...";
  static constexpr const char* kNewGearTitle = "NEW RING GEAR!";

  // The move-card pack.
  Array<Models::UserMoveCard> boughtCards;
  int32_t cardIndex = 0;
  Ref<View> moveCardWrap;
  Ref<RenderMoveCard> moveCardView;
  Ref<View> confirmPurchaseModal;
  // Gear packs.
  Ptr<Models::GearPack> gearPackToBuy;
  Array<Models::GearPackGear> gearPackGearToPreview;
  int32_t gearIndex = 0;
  bool boughtGearPack = false;
  Ref<View> gearPreviewWrap;
  Ref<Text> gearPreviewTitle;
  Ref<RenderWrestlerGear> gearView;
  Ref<Text> gearHint;
  Ref<View> confirmPackPurchaseModal;
  // Ours: where a reveal stands ("2 of 5"), and the pack the gear
  // confirmation asks about.
  Ref<Text> cardCountText;
  Ref<Text> gearCountText;
  Ref<Text> confirmPackText;

  Events::GearPacks OnGetGearPacksSuccessful;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  API::Events::CoinFailure OnCoinFailure;

  void Render() { AttemptGetGearPacks(); }
  // A refused load raises OnLogicFailure and shows no loader text.
  void AttemptGetGearPacks() override;

  void CallMoveCardPackCheck();
  void CancelMoveCardPackCheck();
  void AttemptBuyMoveCardPack();
  // Shows the next bought card; after the last one the reveal closes.
  void ShowNextCard();

  void PreviewGearPack(const Ptr<Models::GearPack>& pack);
  void CallGearPackCheck(const Ptr<Models::GearPack>& pack);
  void CancelGearPackCheck();
  void AttemptBuyGearPack();
  // Shows the next piece; after the last one the preview closes and the
  // store is fetched again.
  void ShowNextGear();
  void Destroy();

 private:
  // Shows the tabs and hides the inbox/season block again.
  static void GiveTabsBack();
  // Starts showing `gears` under `title`.
  void StartGearReveal(const Array<Models::GearPackGear>& gears, const char* title, bool bought);
  static void SetCount(const Ref<Text>& text, int32_t shown, size_t total);
};
