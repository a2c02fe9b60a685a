/*
 * Walks the player through a speaker, a target and a style, then sends the promo. Each choice is
 * kept in a field and reveals the next step: the speaker reveals the target step, the target
 * reveals the styles, and a style reveals the payment warning. FillPicker fills both pickers from
 * a fetch's reply, and the picks come back through the two selected events. AttemptCutPromo reads
 * the stored choices at the end, so they must be made before it runs.
 */
#include "screens/promos/cut_a_promo_component.h"

#include <string>

#include "api/http_response.h"
#include "api/wrestler.h"
#include "core/config.h"
#include "core/execute_call.h"
#include "core/openers/parent_rule.h"
#include "core/shell_loader.h"
#include "core/view_helpers.h"
#include "models/wrestler.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "screens/roster/choose_wrestler_component.h"

// Only what is shown is reset here; the fields holding the choices are left alone.
void CutAPromoComponent::Render() {
  for (const Ref<View>* on : {&angryOn, &gloatOn, &inspiringOn}) SetShown(*on, false);
  for (const Ref<View>* off : {&angryOff, &gloatOff, &inspiringOff}) SetShown(*off, true);
  SetShown(showPaymentWarning, false);
  SetShown(setPromoStyle, false);
  SetShown(setPublicWrestler, false);
  SetShown(setMyWrestler, true);
}

void CutAPromoComponent::Refused(const Ptr<HttpResponse>& response) {
  CallShellLoader(response->message, GameManager::kIconError);
  OnLogicFailure.Invoke(response);
}

// `picked` is a pointer to a member function, so one filler serves both pickers: each item's event
// calls it on this screen with the wrestler that item reports.
template <class Picked>
void CutAPromoComponent::FillPicker(const Ref<View>& content, const Array<Models::Wrestler>& wrestlers,
                                    Picked picked) {
  CloneRows<ChooseWrestlerComponent>(wrestlerTemplate, content, wrestlers,
                                     [this, picked](ChooseWrestlerComponent& item, const Ptr<Models::Wrestler>& w) {
                                       // The wrestler goes in before Render, which draws nothing
                                       // without it.
                                       item.wrestler = w;
                                       item.OnWrestlerSelectedEvent.AddListener(
                                           *this, [this, picked](Ptr<Models::Wrestler> chosen) { (this->*picked)(chosen); });
                                       item.Render();
                                     });
}

void CutAPromoComponent::AttemptGetMyWrestlers() {
  CallShellLoader(kRetrieving, GameManager::kIconSpinner);
  ExecuteCall<API::Wrestler::GetMyWrestlers::Request>(
      *this, 0, std::string(),
      [this](Ptr<API::Wrestler::GetMyWrestlers::Response> reply) {
        CallShellLoader(kLoadCompleted, GameManager::kIconCheck);
        myUserWrestlers = reply->userWrestlers;
        // The old items go first, since filling adds to the list; otherwise a second fetch would
        // show the wrestlers twice.
        ClearContainer();
        // The reply holds ownership records while the picker takes plain wrestlers, so each record
        // is unwrapped. A null record becomes a null entry, which keeps count and order; a missing
        // list gives an empty picker.
        Array<Models::Wrestler> wrestlers = MakeArray<Models::Wrestler>();
        if (myUserWrestlers)
          for (const Ptr<Models::UserWrestler>& owned : *myUserWrestlers)
            wrestlers->push_back(owned ? owned->wrestler : nullptr);
        FillPicker(scrollListContentMy, wrestlers, &CutAPromoComponent::MyWrestlerSelectedEvent);
        // Shown only once a reply has filled it, so a refused or failed fetch does not open the
        // picker.
        SetShown(pickMyWrestlerModal, true);
      },
      [this](int32_t) { OnServerFailure.Invoke(); }, [this](Ptr<HttpResponse> r) { Refused(r); });
}

void CutAPromoComponent::HideMyPicker() { SetShown(pickMyWrestlerModal, false); }
void CutAPromoComponent::ShowPublicPicker() { SetShown(pickPublicWrestlerModal, true); }
void CutAPromoComponent::HidePublicPicker() { SetShown(pickPublicWrestlerModal, false); }

void CutAPromoComponent::ChooseMyWrestler(const Ptr<Models::Wrestler>& wrestler) {
  myWrestlerChosen = wrestler;
  SetShown(pickMyWrestlerBtn, false);
  if (myWrestleName && wrestler) myWrestleName->SetText(wrestler->name);
  SetShown(myWrestlerView, true);
  HideMyPicker();
  SetShown(setPublicWrestler, true);
}

void CutAPromoComponent::AttemptGetWrestlersToCutPromoOn() {
  // Cleared first, so the error of an earlier try does not stay up during a valid search.
  SetShown(keywordLengthError, false);
  std::string keyword = searchField ? searchField->GetText() : std::string();
  // Counts code points, not bytes, so "José" has four characters although UTF-8 can need five
  // bytes for it. The limit itself is refused: 3 characters show the error, 4 are searched. A
  // missing field reads as empty and is refused too.
  if (TextInput::CodePointCount(keyword) <= kShortestKeyword) {
    SetShown(keywordLengthError, true);
    return;
  }
  CallShellLoader(kFinding, GameManager::kIconSpinner);
  ExecuteCall<API::Wrestler::GetWrestlersToCutPromoOn::Request>(
      *this, keyword,
      [this](Ptr<API::Wrestler::GetWrestlersToCutPromoOn::Response> reply) {
        CallShellLoader(kDone, GameManager::kIconCheck);
        ClearContainer();
        FillPicker(scrollListContentPublic, reply->wrestlers, &CutAPromoComponent::PublicWrestlerSelectedEvent);
      },
      [this](int32_t) { OnServerFailure.Invoke(); }, [this](Ptr<HttpResponse> r) { Refused(r); });
}

void CutAPromoComponent::ChoosePublicWrestler(const Ptr<Models::Wrestler>& wrestler) {
  publicWrestlerChosen = wrestler;
  SetShown(pickPublicWrestlerBtn, false);
  SetShown(pickEveryoneWrestlerBtn, false);
  if (publicWrestleName && wrestler) publicWrestleName->SetText(wrestler->name);
  SetShown(publicWrestlerView, true);
  HidePublicPicker();
  SetShown(setPromoStyle, true);
}

void CutAPromoComponent::ChooseEveryone() {
  // Null is how everyone is stored; AttemptCutPromo turns it into target id 0.
  publicWrestlerChosen = nullptr;
  SetShown(pickPublicWrestlerBtn, false);
  SetShown(pickEveryoneWrestlerBtn, false);
  if (publicWrestleName) publicWrestleName->SetText(kEveryone);
  SetShown(publicWrestlerView, true);
  SetShown(setPromoStyle, true);
}

void CutAPromoComponent::SetPromoStyle(int32_t styleID) {
  struct Toggle {
    Ref<View>& on;
    Ref<View>& off;
  };
  // Entry i belongs to style i + 1, so the order must follow the style ids. Style 2 turns gloatOn
  // on and gloatOff off at i = 1, and does the reverse for the other two pairs.
  Toggle toggles[] = {{angryOn, angryOff}, {gloatOn, gloatOff}, {inspiringOn, inspiringOff}};
  promoTypeID = styleID;
  if (styleID >= 1 && styleID <= 3)
    for (int32_t i = 0; i < 3; ++i) {
      SetShown(toggles[i].on, i + 1 == styleID);
      SetShown(toggles[i].off, i + 1 != styleID);
    }
  SetShown(showPaymentWarning, true);
}

// The chosen style stays stored and lit; picking a style again brings the warning back.
void CutAPromoComponent::CancelPromoSubmit() { SetShown(showPaymentWarning, false); }

void CutAPromoComponent::AttemptCutPromo() {
  if (!myWrestlerChosen) return;
  CallShellLoader(kGenerating, GameManager::kIconSpinner);
  ExecuteCall<API::Wrestler::CutPromo::Request>(
      *this, myWrestlerChosen->id, publicWrestlerChosen ? publicWrestlerChosen->id : 0, promoTypeID,
      [this](Ptr<API::Wrestler::CutPromo::Response>) {
        CallShellLoader(kDone, GameManager::kIconCheck);
        // Only a success refreshes the balance and removes the screen. The two failure handlers do
        // neither, so the choices stay in their fields.
        if (Config* config = Config::Instance()) config->UpdateCurrentBalance();
        Destroy();
      },
      [this](int32_t) { OnServerFailure.Invoke(); }, [this](Ptr<HttpResponse> r) { Refused(r); });
}

void CutAPromoComponent::ClearContainer() {
  if (scrollListContentMy) scrollListContentMy->DestroyChildren();
  if (scrollListContentPublic) scrollListContentPublic->DestroyChildren();
}
