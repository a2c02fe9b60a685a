#include "screens/roster/hire_wrestler_component.h"

#include "api/http_response.h"
#include "api/wrestler.h"
#include "core/config.h"
#include "core/execute_call.h"
#include "core/game_manager.h"
#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "platform/culture.h"

namespace {
void CallLoader(const std::string& text, int icon) {
  if (GameManager* shell = GameManager::Instance()) shell->CallLoader(text, icon);
}
}  // namespace

void HireWrestlerComponent::Start() { AttemptGetWrestlerOffers(); }

void HireWrestlerComponent::AttemptGetWrestlerOffers() {
  CallLoader(kChecking, GameManager::kIconSpinner);
  ExecuteCall<API::Wrestler::GetWrestlerOffers::Request>(
      *this,
      [this](Ptr<API::Wrestler::GetWrestlerOffers::Response> response) {
        if (!response->offers) {
          OnServerFailure.Invoke();
          return;
        }
        CallLoader(kFound, GameManager::kIconCheck);
        OnGetWrestlerOffersSuccessful.Invoke(response->offers);
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        CallLoader(response->message, GameManager::kIconError);
        OnLogicFailure.Invoke(response);
      });
}

std::string HireWrestlerComponent::ConfirmText(int32_t price) {
  return "Are you sure you want to offer " + FormatNumber(price, "n0") + " coins to hire this wrestler?";
}

void HireWrestlerComponent::CheckHireWrestler(const Ptr<Models::WrestlerOffer>& offer) {
  if (!offer) return;
  currentOffer = offer;
  SetShown(confirmModal, true);
  if (confirmModalText) confirmModalText->SetText(ConfirmText(offer->price));
}

void HireWrestlerComponent::CancelHire() { SetShown(confirmModal, false); }

void HireWrestlerComponent::AttemptHireWrestler() {
  SetShown(confirmModal, false);
  if (!currentOffer) return;
  CallLoader(kNegotiating, GameManager::kIconSpinner);
  ExecuteCall<API::Wrestler::HireWrestler::Request>(
      *this, currentOffer->id,
      [this](Ptr<API::Wrestler::HireWrestler::Response> response) {
        CallLoader(kAccepted, GameManager::kIconCheck);
        if (GameManager* shell = GameManager::Instance()) shell->CallInAppNotification(kHiredTitle, kHiredText);
        hired = true;
        OnHireWrestlerSuccessful.Invoke(response->userWrestler);
        if (Config* config = Config::Instance()) config->UpdateCurrentBalance();
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        OnLogicFailure.Invoke(response);
        if (response->status == HttpResponse::kNotEnoughCoins) {
          OnCoinFailure.Invoke(response);
          return;
        }
        CallLoader(response->message, GameManager::kIconError);
      });
}

void HireWrestlerComponent::Destroy() {
  OnHiredWrestlerEvent.Invoke(hired);
  GetView().Destroy();
}
