/*
 * Shows one wrestler and runs the actions its state allows. Render hides every button and then
 * turns on those that fit, so a change is made by updating the shared wrestler object and
 * rendering again. The Call methods hand the wrestler, or its show card's id, to an opener, while
 * the Attempt methods go to the server through RunProfileCall and change local state only on
 * success. Naming, entering a show, withdrawing and becoming a trainer redraw the profile;
 * retiring and firing close it.
 */
#include "screens/roster/wrestler_profile_component.h"

#include "api/http_response.h"
#include "api/show.h"
#include "api/wrestler.h"
#include "avatar/render_wrestler_avatar.h"
#include "avatar/render_wrestler_stats.h"
#include "avatar/render_wrestler_type.h"
#include "core/config.h"
#include "core/execute_call.h"
#include "core/openers/open_change_gear_modal.h"
#include "core/openers/open_enter_show_modal.h"
#include "core/openers/open_match_results_modal.h"
#include "core/openers/open_move_card_modal.h"
#include "core/openers/open_name_wrestler_modal.h"
#include "core/openers/open_show_card_details_modal.h"
#include "core/shell_loader.h"
#include "core/view_helpers.h"
#include "models/show.h"
#include "models/wrestler.h"
#include "platform/culture.h"
#include "platform/image.h"
#include "platform/text.h"
#include "screens/roster/my_wrestler_component.h"
#include "screens/shows/show_card_component.h"

namespace {
void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
}  // namespace

void WrestlerProfileComponent::Render() {
  if (!wrestler) return;
  // Everything is switched off before the state is read, since buttons left from an earlier Render
  // would otherwise survive a change such as a withdrawal.
  hideAllBtns();
  showWrestlerStats();
  showWrestlerLook();

  SetText(nameText, wrestler->name);
  // The current season's record comes first; a wrestler without one has
  // fought nothing this season yet.
  Ptr<Models::WrestlerSeasonStats> season =
      wrestler->seasonStats && !wrestler->seasonStats->empty() ? wrestler->seasonStats->front() : nullptr;
  SetText(winsText, std::to_string(season ? season->wins : 0));
  SetText(lossText, std::to_string(season ? season->loss : 0));
  SetText(earningsText, FormatNumber(season ? season->earnings : 0, "n0"));
  SetText(popText, FormatNumber(wrestler->popularity, "n0"));

  SetText(damageText, DamageText(wrestler->careerDamage));
  // Zero or negative damage gives an empty bar, in step with the "0" that DamageText writes.
  if (damageBar) damageBar->SetFill(wrestler->careerDamage > 0 ? wrestler->careerDamage / 100 : 0);

  setupProfileBtns();
}

std::string WrestlerProfileComponent::DamageText(float careerDamage) {
  return (careerDamage > 0 ? FormatNumber(careerDamage, "") : std::string("0")) + kDamageMax;
}

void WrestlerProfileComponent::hideAllBtns() {
  // A button missing from this list would stay visible after a redraw that no longer wants it.
  // setupProfileBtns relies on all of them starting hidden.
  for (const Ref<View>* button :
       {&nameBtn, &enterShowBtn, &movesBtn, &matchResultsBtn, &gearBtn, &retireBtn, &fireBtn, &makeTrainerBtn})
    SetShown(*button, false);
  SetShown(upcomingShowView, false);
}

void WrestlerProfileComponent::setupProfileBtns() {
  if (!wrestler) return;
  // An unnamed wrestler can only be named: no other button appears until WrestlerNamedEvent stores
  // a name and renders again.
  if (MyWrestlerComponent::NeedsName(wrestler->name)) {
    SetShown(nameBtn, true);
    return;
  }
  if (!wrestler->upcomingShow)
    SetShown(enterShowBtn, true);
  else
    showUpcomingShow();
  for (const Ref<View>* button : {&movesBtn, &matchResultsBtn, &gearBtn, &retireBtn, &fireBtn}) SetShown(*button, true);
  // Takes away from what was just shown, so it must follow the lines above. With retired 1 and
  // isTrainer 0, the match results and make-trainer buttons remain; with isTrainer 1, only the
  // match results.
  if (wrestler->retired == 1) {
    // A retired wrestler keeps its results; only it can become a trainer.
    for (const Ref<View>* button : {&enterShowBtn, &movesBtn, &gearBtn, &retireBtn, &fireBtn}) SetShown(*button, false);
    if (wrestler->isTrainer != 1) SetShown(makeTrainerBtn, true);
  }
}

void WrestlerProfileComponent::showWrestlerStats() {
  // The view is only a holder; the stats component is looked up on it and filled before the view
  // is made active.
  if (!wrestler || !wrestlerStatsView) return;
  if (auto* stats = wrestlerStatsView->GetComponent<RenderWrestlerStats>()) ShowStatsOf(*stats, *wrestler);
  wrestlerStatsView->SetActive(true);
}

// Reads wrestler without a check of its own, so it relies on the one at the top of Render.
void WrestlerProfileComponent::showWrestlerLook() {
  if (wrestlerAvatarView)
    if (auto* figure = wrestlerAvatarView->GetComponent<RenderWrestlerAvatar>()) {
      figure->wrestlerAvatar = wrestler->wrestlerAvatar;
      // The figure and type components draw from their fields, so these are set before each
      // Render.
      figure->isChampion = wrestler->isChampion;
      figure->Render();
    }
  if (wrestlerTypeView)
    if (auto* type = wrestlerTypeView->GetComponent<RenderWrestlerType>()) {
      type->wrestlerType = wrestler->wrestlerType;
      type->Render();
    }
  SetShown(trainerIcon, wrestler->isTrainer == 1);
  SetShown(retiredTag, wrestler->retired == 1);
}

// Fills the show row that takes the place of the enter button. Without an upcoming show, a view or
// a ShowCardComponent on that view, the row stays hidden.
void WrestlerProfileComponent::showUpcomingShow() {
  if (!wrestler || !wrestler->upcomingShow || !upcomingShowView) return;
  auto* row = upcomingShowView->GetComponent<ShowCardComponent>();
  if (!row) return;
  row->showCard = wrestler->upcomingShow->showCard;
  // The row is kept between redraws and this method can run on each of them. Without the flag
  // every pass would add another listener, and one tap would be reported several times.
  if (!listensToUpcomingShow_) {
    row->OnShowCardSelectedEvent.AddListener(*this, [this](Ptr<Models::ShowCard> card) { ShowCardSelectedEvent(card); });
    listensToUpcomingShow_ = true;
  }
  upcomingShowView->SetActive(true);
  row->Render();
}

void WrestlerProfileComponent::CallNameWrestlerModal() {
  if (!openNameWrestlerModal) return;
  // The opener gets the wrestler and the listener before Open, so both are in place when the
  // pop-up appears. The name comes back through WrestlerNamedEvent.
  openNameWrestlerModal->wrestler = wrestler;
  openNameWrestlerModal->OnWrestlerNamedEvent.AddListener(*this, [this](std::string name) { WrestlerNamedEvent(name); });
  openNameWrestlerModal->Open();
}

void WrestlerProfileComponent::CallEnterShowModal() {
  if (!openEnterShowModal) return;
  openEnterShowModal->wrestler = wrestler;
  // The new entry comes back through EnterShowEvent, which stores it on the wrestler.
  openEnterShowModal->OnEnterShowEvent.AddListener(*this,
                                                   [this](Ptr<Models::ShowEntry> entry) { EnterShowEvent(entry); });
  openEnterShowModal->Open();
}

void WrestlerProfileComponent::CallMovesModal() {
  if (!openMovesModal) return;
  openMovesModal->wrestler = wrestler;
  openMovesModal->Open();
}

void WrestlerProfileComponent::CallMatchResultsModal() {
  if (!openMatchResultsModal) return;
  openMatchResultsModal->wrestler = wrestler;
  openMatchResultsModal->Open();
}

void WrestlerProfileComponent::CallChangeGearModal() {
  if (!openChangeGearModal) return;
  openChangeGearModal->wrestler = wrestler;
  openChangeGearModal->Open();
}

void WrestlerProfileComponent::CallShowCardDetailsModal() {
  // The opener takes a show card id, not the wrestler, so each link down to the card is checked
  // first.
  if (!openShowCardDetailsModal || !wrestler || !wrestler->upcomingShow || !wrestler->upcomingShow->showCard) return;
  openShowCardDetailsModal->showCardID = wrestler->upcomingShow->showCard->id;
  openShowCardDetailsModal->Open();
}

void WrestlerProfileComponent::WrestlerNamedEvent(const std::string& name) {
  // The accepted name is written to the object in hand and no new fetch is made. The redraw then
  // finds a name and can offer the other buttons.
  if (wrestler) wrestler->name = name;
  Render();
}

void WrestlerProfileComponent::EnterShowEvent(const Ptr<Models::ShowEntry>& entry) {
  // Storing the entry makes the redraw show the upcoming show in place of the enter button.
  if (wrestler) wrestler->upcomingShow = entry;
  Render();
}

// The shared path of the four server actions: loader text, request by id, then the caller's step
// on success. The reply's content is dropped, so onSuccess works only from what it captured. It is
// copied into the callback and does not depend on this call's stack frame.
template <class Request, class OnSuccess>
void WrestlerProfileComponent::RunProfileCall(const char* loading, int32_t id, OnSuccess onSuccess) {
  CallShellLoader(loading, GameManager::kIconSpinner);
  ExecuteCall<Request>(
      *this, id, [onSuccess](Ptr<typename Request::ResponseType>) { onSuccess(); },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        // Listeners hear of the refusal first, so the server's message is the last text this
        // handler puts in the loader.
        OnLogicFailure.Invoke(response);
        CallShellLoader(response->message, GameManager::kIconError);
      });
}

void WrestlerProfileComponent::CallBecomeTrainer() { SetShown(confirmBecomeTrainer, true); }
void WrestlerProfileComponent::CancelBecomeTrainer() { SetShown(confirmBecomeTrainer, false); }

void WrestlerProfileComponent::AttemptSetWrestlerAsTrainer() {
  SetShown(confirmBecomeTrainer, false);
  if (!wrestler) return;
  RunProfileCall<API::Wrestler::SetWrestlerAsTrainer::Request>(kRegisteringTrainer, wrestler->id, [this] {
    CallShellLoader(kTrainerConfirmed, GameManager::kIconCheck);
    // Of the four actions, only this one refreshes the balance.
    if (Config* config = Config::Instance()) config->UpdateCurrentBalance();
    // The local flag makes the redraw show the trainer icon and drop the make-trainer button.
    wrestler->isTrainer = 1;
    Render();
  });
}

std::string WrestlerProfileComponent::WithdrawQuestion(const std::string& name) {
  return "Are you sure you want to remove " + name + " from this show?";
}

// Decides what a withdrawal request leads to: details if the card is drawn, a question if it is
// not. A missing card counts as not drawn. Nothing is sent until AttemptWithdrawFromShow.
void WrestlerProfileComponent::CheckWithdraw() {
  if (!wrestler || !wrestler->upcomingShow) return;
  const Ptr<Models::ShowCard>& card = wrestler->upcomingShow->showCard;
  // Once the matches are drawn an entry stands: the card's details show them.
  if (card && card->drawn != 0) {
    CallShowCardDetailsModal();
    return;
  }
  SetShown(confirmWithdrawModal, true);
  SetText(confirmWithdrawModalText, WithdrawQuestion(wrestler->name));
}

void WrestlerProfileComponent::CancelWithdraw() { SetShown(confirmWithdrawModal, false); }

void WrestlerProfileComponent::AttemptWithdrawFromShow() {
  SetShown(confirmWithdrawModal, false);
  if (!wrestler || !wrestler->upcomingShow) return;
  // The id sent is the show entry's, not the wrestler's as in the other three actions.
  RunProfileCall<API::Show::WithdrawFromShow::Request>(kRemovingEntry, wrestler->upcomingShow->id, [this] {
    CallShellLoader(kEntryRemoved, GameManager::kIconCheck);
    // With the entry gone, the redraw hides the show row and an active wrestler gets the enter
    // button back.
    wrestler->upcomingShow = nullptr;
    Render();
  });
}

std::string WrestlerProfileComponent::RetireQuestion(const std::string& name) {
  return "Are you sure you want to retire " + name + "? They will be available to use as a trainer going forward.";
}

void WrestlerProfileComponent::CheckRetire() {
  // Only asks. The request goes out from AttemptRetireWrestler, and CancelRetire just closes the
  // question.
  SetShown(confirmRetireModal, true);
  SetText(confirmRetireModalText, RetireQuestion(wrestler ? wrestler->name : std::string()));
}

void WrestlerProfileComponent::CancelRetire() { SetShown(confirmRetireModal, false); }

void WrestlerProfileComponent::AttemptRetireWrestler() {
  SetShown(confirmRetireModal, false);
  if (!wrestler) return;
  RunProfileCall<API::Wrestler::RetireWrestler::Request>(kRetiring, wrestler->id, [this] {
    CallShellLoader(kRetired, GameManager::kIconCheck);
    // The wrestler object is not updated here. Closing through Destroy raises
    // OnClosedProfileEvent, which tells listeners that the profile is gone.
    Destroy();
  });
}

std::string WrestlerProfileComponent::FireQuestion(const std::string& name) {
  return "Are you sure you want to fire " + name +
         "? This will free up a roster spot, but it is not reversable and you will no longer have access to this "
         "wrestler.";
}

void WrestlerProfileComponent::CheckFire() {
  // Works like the retire question: nothing is sent until AttemptFireWrestler, and a missing
  // wrestler leaves the name blank.
  SetShown(confirmFireModal, true);
  SetText(confirmFireModalText, FireQuestion(wrestler ? wrestler->name : std::string()));
}

void WrestlerProfileComponent::CancelFire() { SetShown(confirmFireModal, false); }

void WrestlerProfileComponent::AttemptFireWrestler() {
  SetShown(confirmFireModal, false);
  if (!wrestler) return;
  RunProfileCall<API::Wrestler::FireWrestler::Request>(kFiring, wrestler->id, [this] {
    CallShellLoader(kFired, GameManager::kIconCheck);
    // As with retiring, success closes the profile instead of redrawing it; a failure leaves it
    // open.
    Destroy();
  });
}

void WrestlerProfileComponent::Destroy() {
  // Raised before the view is destroyed, so listeners run while the profile still exists. Retiring
  // and firing end here too, so they raise the same event as a plain close.
  OnClosedProfileEvent.Invoke();
  GetView().Destroy();
}
