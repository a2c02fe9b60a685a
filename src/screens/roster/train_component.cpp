/*
 * Runs a training from fetched lists to shown results. Start fetches the three lists, the picker
 * hands one of them to the scene, and PickWrestler files each pick as trainee or trainer until
 * both are set and the train button appears. A successful training opens the card or results views
 * over a hidden pairing, and closing the results writes the new stats into the trainee.
 * wrestlerToTrain and chosenTrainer are the shared state that the recaps, the request and the
 * results all read.
 */
#include "screens/roster/train_component.h"

#include <utility>

#include "api/http_response.h"
#include "api/wrestler.h"
#include "avatar/render_avatar_thumb.h"
#include "avatar/render_wrestler_stats.h"
#include "core/config.h"
#include "core/execute_call.h"
#include "core/game_manager.h"
#include "core/shell_loader.h"
#include "core/setting_keys.h"
#include "core/view_helpers.h"
#include "models/card.h"
#include "models/user.h"
#include "models/wrestler.h"
#include "platform/culture.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "replay/render_move_card.h"

namespace {
// Does nothing when there is no GameManager instance.
void ShowTabs(bool shown) {
  if (GameManager* shell = GameManager::Instance()) shown ? shell->ShowTabs() : shell->HideTabs();
}
void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// A recap: the wrestler's bars and head, its name, and the recap shown.
void ShowRecap(const Models::Wrestler& wrestler, const Ref<View>& recap, const Ref<Text>& name,
               const Ref<RenderWrestlerStats>& stats, const Ref<RenderAvatarThumb>& head) {
  // Stats, head, name and wrap are each optional: a missing one is skipped and the rest still
  // show. The stats and head are filled before they are made active.
  if (stats) {
    ShowStatsOf(*stats, wrestler.wrestlerStats, wrestler);
    stats->GetView().SetActive(true);
  }
  if (head) {
    head->wrestlerAvatar = wrestler.wrestlerAvatar;
    head->Render();
    head->GetView().SetActive(true);
  }
  SetText(name, wrestler.name);
  SetShown(recap, true);
}
}  // namespace

void TrainComponent::Start() {
  isReset = false;
  AttemptGetTrainers();
}

// With no config, no signed-in user or no user on the trainer, the answer is false, and
// PickWrestler then shows the trainer's own fee.
bool TrainComponent::IsOwnTrainer(const Models::Wrestler& trainer) {
  Config* config = Config::Instance();
  Ptr<Models::User> me = config ? config->GetUser() : nullptr;
  return me && trainer.user && trainer.user->id == me->id;
}

void TrainComponent::Render() {
  // Only the presence of the key counts, not its value. The pick buttons wait until HideHelper,
  // which stores the key and shows them itself.
  if (!Settings::Current().HasKey(SettingKeys::kTrainHelp)) {
    SetShown(trainHelpModal, true);
    return;
  }
  ShowPickButtons();
}

void TrainComponent::ShowPickButtons() {
  SetShown(noTrainBtn, true);
  SetShown(pickTrainerBtn, true);
  SetShown(pickWrestlerBtn, true);
}

void TrainComponent::AttemptGetTrainers() {
  CallShellLoader(kRetrieving, GameManager::kIconSpinner);
  // The lists are replaced only by a successful reply. After a failure the earlier ones stay in
  // place.
  ExecuteCall<API::Wrestler::GetTrainers::Request>(
      *this,
      [this](Ptr<API::Wrestler::GetTrainers::Response> response) {
        CallShellLoader(kLoaded, GameManager::kIconCheck);
        myWrestlers = response->myWrestlers;
        myTrainers = response->myTrainers;
        allTrainers = response->allTrainers;
        // The first fetch leaves drawing to the Render that runs after cloning. After a reset
        // nothing else calls Render, so the reply does it and the pick buttons return once the new
        // lists are in.
        if (isReset) {
          Render();
          isReset = false;
        }
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        CallShellLoader(response->message, GameManager::kIconError);
        OnLogicFailure.Invoke(response);
      });
}

// Both halves of the pairing are dropped before anything is hidden or fetched, so the next pick
// starts from nothing and cannot complete an old pairing.
void TrainComponent::resetTraining() {
  wrestlerToTrain = nullptr;
  chosenTrainer = nullptr;
  for (const Ref<View>* v : {&wrestlerRecapModal, &trainerRecapModal, &trainBtn, &trainCostWrap, &doneBtn})
    SetShown(*v, false);
  SetShown(trainingWrap, true);
  // Set before the call, because the reply reads it to decide whether to draw.
  isReset = true;
  AttemptGetTrainers();
}

void TrainComponent::HideHelper() {
  SetShown(trainHelpModal, false);
  Settings::Current().SetInt(SettingKeys::kTrainHelp, 1);
  ShowPickButtons();
}

void TrainComponent::ShowPicker(const Array<Models::Wrestler>& list, const char* title) {
  // The list goes out before the modal is shown, so listeners can fill the picker first.
  OnWrestlersLoaded.Invoke(list);
  SetText(pickWrestlerModalTitle, title);
  ShowTabs(false);
  SetShown(pickWrestlerModal, true);
}

void TrainComponent::PickWrestlers() {
  ShowPicker(myWrestlers, kChooseWrestlerTitle);
  // Trainees come from one list, so the two buttons that switch between trainer lists are hidden.
  SetShown(myTrainersBtn, false);
  SetShown(allTrainersBtn, false);
}

void TrainComponent::ShowMyTrainers() {
  showMyTrainers = true;
  PickTrainers();
}

void TrainComponent::ShowAllTrainers() {
  showMyTrainers = false;
  PickTrainers();
}

void TrainComponent::PickTrainers() {
  // Only the button for the other list is offered. With showMyTrainers true, the player's own
  // trainers are listed and just the public button shows. The flag starts false, so PickTrainers
  // opens on the public list unless ShowMyTrainers has run.
  SetShown(myTrainersBtn, !showMyTrainers);
  SetShown(allTrainersBtn, showMyTrainers);
  if (showMyTrainers) {
    ShowPicker(myTrainers, kMyTrainersTitle);
  } else {
    ShowPicker(allTrainers, kPublicTrainersTitle);
  }
}

void TrainComponent::HidePicker() {
  ShowTabs(true);
  SetShown(pickWrestlerModal, false);
}

void TrainComponent::PickWrestler(const Ptr<Models::Wrestler>& wrestler) {
  // The picker closes and the tabs return even when the pick is null.
  HidePicker();
  if (!wrestler) return;
  // The retired flag alone decides the role, not the list the pick came from. A second pick of the
  // same role replaces the first.
  if (wrestler->retired == 1) {
    chosenTrainer = wrestler;
    RenderTrainerRecap();
  } else {
    wrestlerToTrain = wrestler;
    RenderWrestlerRecap();
  }
  // The cost depends on the trainer and the request needs both ids, so nothing below appears after
  // the first pick alone. For example, a trainer picked first only shows its recap; picking a
  // trainee next reveals the cost and the train button.
  if (!wrestlerToTrain || !chosenTrainer) return;
  SetShown(trainCostWrap, true);
  SetShown(doneBtn, true);
  if (IsOwnTrainer(*chosenTrainer)) {
    SetText(trainCostText, kOwnTrainerCost);
    SetText(trainHelpText, kOwnTrainerHelp);
  } else {
    SetText(trainCostText, FormatNumber(chosenTrainer->trainingFee, "n0"));
    SetText(trainHelpText, kTaxHelp);
  }
  // The two buttons trade places: noTrainBtn stands in until the pairing is complete.
  SetShown(trainBtn, true);
  SetShown(noTrainBtn, false);
}

void TrainComponent::RenderWrestlerRecap() {
  // The recap takes the place of the pick button. HideTrainingResults calls this again to redraw
  // the trainee with its new stats.
  SetShown(pickWrestlerBtn, false);
  if (wrestlerToTrain)
    ShowRecap(*wrestlerToTrain, wrestlerRecapModal, wrestlerRecapName, wrestlerRecapStatsView, wrestlerHeadView);
}

void TrainComponent::RenderTrainerRecap() {
  SetShown(pickTrainerBtn, false);
  if (chosenTrainer)
    ShowRecap(*chosenTrainer, trainerRecapModal, trainerRecapName, trainerRecapStatsView, trainerHeadView);
}

void TrainComponent::AttemptTrainWrestler() {
  if (!wrestlerToTrain || !chosenTrainer) return;
  CallShellLoader(kTraining, GameManager::kIconSpinner);
  ExecuteCall<API::Wrestler::TrainWrestler::Request>(
      *this, wrestlerToTrain->id, chosenTrainer->id,
      [this](Ptr<API::Wrestler::TrainWrestler::Response> response) {
        CallShellLoader(kTrained, GameManager::kIconCheck);
        // The tabs come back when the results close. A reply with nothing to
        // show leaves the pairing in view, and the tabs with it: hiding them
        // then would leave the player no way off this tab.
        if (response->card || response->newStats) ShowTabs(false);
        // The balance is refreshed after each successful training, even when the reply holds
        // neither a card nor stats.
        if (Config* config = Config::Instance()) config->UpdateCurrentBalance();
        if (response->card) {
          SetShown(trainingWrap, false);
          ShowFoundCard(response->card);
        }
        // Not an alternative to the card: a reply with both opens both modals.
        if (response->newStats) {
          SetShown(trainingWrap, false);
          ShowTrainingResults(response->newStats);
        }
      },
      [this](int32_t) { OnServerFailure.Invoke(); },
      [this](Ptr<HttpResponse> response) {
        CallShellLoader(response->message, GameManager::kIconError);
        OnLogicFailure.Invoke(response);
      });
}

void TrainComponent::ShowFoundCard(const Ptr<Models::UserMoveCard>& card) {
  if (!card) return;
  if (moveCardView) {
    // The view is reused from one find to the next, so each field is set again before Render. The
    // damage comes from the player's copy of the card, not from the move card inside it.
    moveCardView->moveCard = card->moveCard;
    moveCardView->isPinAttempt = false;
    moveCardView->damage = card->damage;
    moveCardView->Render();
  }
  SetShown(foundCardModal, true);
  if (moveCardView) moveCardView->GetView().SetActive(true);
}

void TrainComponent::HideFoundCard() {
  SetShown(foundCardModal, false);
  if (moveCardView) moveCardView->GetView().SetActive(false);
}

void TrainComponent::ShowTrainingResults(const Ptr<Models::WrestlerStats>& stats) {
  std::string name = wrestlerToTrain ? wrestlerToTrain->name : std::string();
  // A trainee called Rex gives "Rex KINDA GOT BETTER!"; the space comes from the constant. Without
  // a name the whole unnamed sentence is used.
  SetText(trainResultsText, name.empty() ? std::string(kUnnamedGotBetter) : name + kGotBetter);
  // Kept aside rather than written to the trainee, whose wrestlerStats must still hold the old
  // values for the comparison below. HideTrainingResults moves them over.
  newStats = stats;
  if (wrestlerToTrain) {
    if (previousStatsView) ShowStatsOf(*previousStatsView, wrestlerToTrain->wrestlerStats, *wrestlerToTrain);
    if (newStatsView) ShowStatsOf(*newStatsView, stats, *wrestlerToTrain);
  }
  ShowGains(wrestlerToTrain ? wrestlerToTrain->wrestlerStats.get() : nullptr, stats.get());
  SetShown(trainResultsModal, true);
}

void TrainComponent::ShowGains(const Models::WrestlerStats* before, const Models::WrestlerStats* after) {
  using S = Models::WrestlerStats;
  // Pairs each mark with the stat it stands for. Only a strict rise shows a mark: 40 to 41 does,
  // 40 to 40 does not. If either set of stats is missing, all four marks are hidden.
  for (auto [gain, value] : {std::pair{&technicalGain, &S::technical}, {&highflyingGain, &S::highflying},
                             {&brawlingGain, &S::brawling}, {&powerhouseGain, &S::powerhouse}})
    SetShown(*gain, before && after && after->*value > before->*value);
}

void TrainComponent::HideTrainingResults() {
  ShowTabs(true);
  // From here the new stats are the trainee's current ones, so another training with the same
  // pairing compares against them. This must come before RenderWrestlerRecap, which draws from
  // wrestlerStats.
  if (wrestlerToTrain) wrestlerToTrain->wrestlerStats = newStats;
  SetShown(trainResultsModal, false);
  SetShown(trainingWrap, true);
  RenderWrestlerRecap();
}
