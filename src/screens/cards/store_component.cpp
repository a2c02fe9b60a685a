/*
 * Runs two purchase flows, move cards and gear packs, which share the shell's loader and tabs.
 * Each goes from a confirmation through a server call to a reveal stepped one item at a time. The
 * confirmation hides the tabs, and cancelling it or finishing the reveal brings them back through
 * GiveTabsBack. A reveal lives in a list and an index kept as fields, so both must be set before
 * its first step. Gear previews skip the confirmation and the call but use the same reveal as a
 * purchase.
 */
#include "screens/cards/store_component.h"

#include <string>

#include "api/gear.h"
#include "api/http_response.h"
#include "api/movecard.h"
#include "avatar/render_wrestler_gear.h"
#include "core/coin_refusal.h"
#include "core/config.h"
#include "core/execute_call.h"
#include "core/shell_loader.h"
#include "core/view_helpers.h"
#include "models/card.h"
#include "models/gear.h"
#include "platform/text.h"
#include "replay/render_move_card.h"
#include "screens/cards/card_at_rest.h"

void StoreComponent::AttemptGetGearPacks() {
  SetShown(confirmPurchaseModal, false);
  CallShellLoader(kLoading, GameManager::kIconSpinner);
  ExecuteCall<API::Gear::GetGearPacks::Request>(
      *this,
      [this](Ptr<API::Gear::GetGearPacks::Response> response) {
        CallShellLoader(kLoaded, GameManager::kIconCheck);
        OnGetGearPacksSuccessful.Invoke(response->gearPacks);
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) { OnLogicFailure.Invoke(response); });
}

// --- the move-card pack ---------------------------------------------------------

void StoreComponent::CallMoveCardPackCheck() {
  if (GameManager* shell = GameManager::Instance()) shell->HideTabs();
  SetShown(confirmPurchaseModal, true);
}

void StoreComponent::CancelMoveCardPackCheck() {
  GiveTabsBack();
  SetShown(confirmPurchaseModal, false);
}

void StoreComponent::AttemptBuyMoveCardPack() {
  SetShown(confirmPurchaseModal, false);
  CallShellLoader(kBuyingCards, GameManager::kIconSpinner);
  ExecuteCall<API::MoveCard::BuyMoveCardPack::Request>(
      *this,
      [this](Ptr<API::MoveCard::BuyMoveCardPack::Response> response) {
        // A bought pack always holds cards: a reply without any (read as an
        // empty list) has lost them.
        if (!response->cards || response->cards->empty()) {
          OnServerFailure.Invoke();
          return;
        }
        CallShellLoader(kBought, GameManager::kIconCheck);
        if (Config* config = Config::Instance()) config->UpdateCurrentBalance();
        // The list and a zero index must be in place before ShowNextCard, which reads both and
        // shows the first card at once.
        boughtCards = response->cards;
        SetShown(moveCardWrap, true);
        cardIndex = 0;
        ShowNextCard();
      },
      [this](int32_t) { OnServerFailure.Invoke(); }, ReportCoinRefusal(OnLogicFailure, OnCoinFailure));
}

void StoreComponent::ShowNextCard() {
  const size_t count = boughtCards ? boughtCards->size() : 0;
  // With three cards, the calls at index 0, 1 and 2 show "1 of 3" to "3 of 3"; the fourth finds 3
  // >= 3 and closes the reveal. A null list counts as 0 and closes at once.
  if (cardIndex < 0 || static_cast<size_t>(cardIndex) >= count) {
    SetShown(moveCardWrap, false);
    GiveTabsBack();
    return;
  }
  if (moveCardView) {
    moveCardView->Reset();
    if (ShowCardAtRest(*moveCardView, boughtCards->at(static_cast<size_t>(cardIndex)), false))
      moveCardView->GetView().SetActive(true);
  }
  SetCount(cardCountText, cardIndex + 1, count);
  ++cardIndex;
}

// --- gear packs -------------------------------------------------------------------

void StoreComponent::PreviewGearPack(const Ptr<Models::GearPack>& pack) {
  // A null pack becomes a null list, which ShowNextGear treats as a reveal already at its end.
  StartGearReveal(pack ? pack->gearPackGears : nullptr, kPreviewTitle, false);
}

void StoreComponent::CallGearPackCheck(const Ptr<Models::GearPack>& pack) {
  // AttemptBuyGearPack takes no argument: it reads the pack from this field for the request and
  // again for the reveal after the reply.
  gearPackToBuy = pack;
  if (confirmPackText && pack) confirmPackText->SetText("Buy the " + pack->title + "? " + pack->description);
  if (GameManager* shell = GameManager::Instance()) shell->HideTabs();
  SetShown(confirmPackPurchaseModal, true);
}

void StoreComponent::CancelGearPackCheck() {
  GiveTabsBack();
  SetShown(confirmPackPurchaseModal, false);
}

void StoreComponent::AttemptBuyGearPack() {
  SetShown(confirmPackPurchaseModal, false);
  // CallGearPackCheck hides the tabs even for a null pack, so leaving without a purchase has to
  // show them again.
  if (!gearPackToBuy) {
    GiveTabsBack();
    return;
  }
  CallShellLoader(kBuyingGear, GameManager::kIconSpinner);
  ExecuteCall<API::Gear::BuyGearPack::Request>(
      *this, gearPackToBuy->id,
      [this](Ptr<API::Gear::BuyGearPack::Response>) {
        CallShellLoader(kBought, GameManager::kIconCheck);
        if (Config* config = Config::Instance()) config->UpdateCurrentBalance();
        // The pack's own list is shown: the reply names only the pieces that
        // were new to the player.
        StartGearReveal(gearPackToBuy ? gearPackToBuy->gearPackGears : nullptr, kNewGearTitle, true);
      },
      [this](int32_t) { OnServerFailure.Invoke(); }, ReportCoinRefusal(OnLogicFailure, OnCoinFailure));
}

// Replaces the list and resets the index together, so a new reveal never starts partway through.
// The tabs are hidden here because a preview comes without the confirmation that would have hidden
// them.
void StoreComponent::StartGearReveal(const Array<Models::GearPackGear>& gears, const char* title, bool bought) {
  gearPackGearToPreview = gears;
  if (gearPreviewTitle) gearPreviewTitle->SetText(title);
  gearIndex = 0;
  boughtGearPack = bought;
  if (GameManager* shell = GameManager::Instance()) shell->HideTabs();
  ShowNextGear();
}

void StoreComponent::ShowNextGear() {
  const size_t count = gearPackGearToPreview ? gearPackGearToPreview->size() : 0;
  if (gearIndex >= 0 && static_cast<size_t>(gearIndex) < count) {
    const Ptr<Models::GearPackGear>& entry = gearPackGearToPreview->at(static_cast<size_t>(gearIndex));
    // A null entry still takes its turn, with no gear and an empty hint, so the count keeps
    // matching the list.
    Ptr<Models::Gear> gear = entry ? entry->gear : nullptr;
    if (gearView) {
      gearView->gear = gear;
      gearView->Render();
    }
    if (gearHint) gearHint->SetText(gear ? gear->description : std::string());
    if (gearView) gearView->GetView().SetActive(true);
    SetShown(gearPreviewWrap, true);
    SetCount(gearCountText, gearIndex + 1, count);
    ++gearIndex;
    return;
  }
  SetShown(gearPreviewWrap, false);
  GiveTabsBack();
  // Reached at the end of a preview as well as of a purchase, so either one reloads the packs.
  AttemptGetGearPacks();
  boughtGearPack = false;
}

void StoreComponent::Destroy() { GetView().Destroy(); }

void StoreComponent::GiveTabsBack() {
  if (GameManager* shell = GameManager::Instance()) {
    shell->ShowTabs();
    shell->HideInboxSeason();
  }
}

// `shown` counts from one: callers pass the index plus one, so index 1 of 5 reads "2 of 5".
void StoreComponent::SetCount(const Ref<Text>& text, int32_t shown, size_t total) {
  if (text) text->SetText(std::to_string(shown) + " of " + std::to_string(total));
}
