/*
 * Loads the wrestlers on offer at the start, then runs rounds of pick, confirm and hire.
 * CheckHireWrestler stores the offer in currentOffer and shows the question; AttemptHireWrestler
 * sends whichever offer is stored there. Results leave through events, and the hired flag carries
 * a success over later rounds until Destroy reports it.
 */
#include "screens/roster/hire_wrestler_component.h"

#include "api/http_response.h"
#include "api/wrestler.h"
#include "core/config.h"
#include "core/coin_refusal.h"
#include "core/execute_call.h"
#include "core/game_manager.h"
#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "platform/culture.h"

void HireWrestlerComponent::Start() { AttemptGetWrestlerOffers(); }

void HireWrestlerComponent::AttemptGetWrestlerOffers() {
  CallShellLoader(kChecking, GameManager::kIconSpinner);
  ExecuteCall<API::Wrestler::GetWrestlerOffers::Request>(
      *this,
      [this](Ptr<API::Wrestler::GetWrestlerOffers::Response> response) {
        // A reply without a list counts as a server failure. Only null is tested, so a list with
        // no offers still goes on as a success.
        if (!response->offers) {
          OnServerFailure.Invoke();
          return;
        }
        CallShellLoader(kFound, GameManager::kIconCheck);
        OnGetWrestlerOffersSuccessful.Invoke(response->offers);
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        CallShellLoader(response->message, GameManager::kIconError);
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

// currentOffer stays set; the next CheckHireWrestler with an offer replaces it.
void HireWrestlerComponent::CancelHire() { SetShown(confirmModal, false); }

void HireWrestlerComponent::AttemptHireWrestler() {
  // Hidden before the request goes out, so the question is not left up for a second confirmation
  // while the call runs.
  SetShown(confirmModal, false);
  if (!currentOffer) return;
  CallShellLoader(kNegotiating, GameManager::kIconSpinner);
  ExecuteCall<API::Wrestler::HireWrestler::Request>(
      *this, currentOffer->id,
      [this](Ptr<API::Wrestler::HireWrestler::Response> response) {
        CallShellLoader(kAccepted, GameManager::kIconCheck);
        if (GameManager* shell = GameManager::Instance()) shell->CallInAppNotification(kHiredTitle, kHiredText);
        // Set before the event, so a listener that closes the screen at once still gets the hire
        // reported as true.
        hired = true;
        OnHireWrestlerSuccessful.Invoke(response->userWrestler);
        if (Config* config = Config::Instance()) config->UpdateCurrentBalance();
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      ReportCoinRefusal(OnLogicFailure, OnCoinFailure));
}

void HireWrestlerComponent::Destroy() {
  // The report goes out first, while the view still exists.
  OnHiredWrestlerEvent.Invoke(hired);
  GetView().Destroy();
}
