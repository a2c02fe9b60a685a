#pragma once
// TrainComponent: the training tab. The player pairs one of their active
// wrestlers with a trainer (a retired wrestler of their own, or another
// player's public one) in the picker, sees what the training costs, trains,
// and sees the stats before and after and any move card found.
//
// The pairing is built by two picks in any order: a retired pick becomes the
// trainer, any other the trainee. It stays after a training (with the
// trainee's new stats) until the done button resets it. The picker's lists
// reach the scene through OnWrestlersLoaded; a pick comes back through
// PickWrestler.
#include <string>

#include "api/events.h"
#include "core/events.h"
#include "core/opened_screens.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class RenderAvatarThumb;
class RenderMoveCard;
class RenderWrestlerStats;
class Text;
namespace Models {
class WrestlerStats;
}

class TrainComponent : public TrainComponentBase {
 public:
  static constexpr const char* kRetrieving = "Retrieving training data...";
  static constexpr const char* kLoaded = "Load completed.";
  static constexpr const char* kChooseWrestlerTitle = "Choose a Wrestler To Train";
  static constexpr const char* kMyTrainersTitle = "Showing My Trainers";
  static constexpr const char* kPublicTrainersTitle = "Showing Public Trainers";
  static constexpr const char* kOwnTrainerCost = "1,000";
  static constexpr const char* kOwnTrainerHelp = "Pay the minimum fee for using your own trainers";
  static constexpr const char* kTaxHelp = "5% King Tax will be deducted.";
  static constexpr const char* kTraining = "Training match underway...";
  static constexpr const char* kTrained = "Match complete! Training was a success!";
  static constexpr const char* kGotBetter = " KINDA GOT BETTER!";
  static constexpr const char* kUnnamedGotBetter = "YOUR WRESTLER KINDA GOT BETTER!";

  Ptr<Models::Wrestler> wrestlerToTrain;
  Ptr<Models::Wrestler> chosenTrainer;
  Array<Models::Wrestler> myWrestlers;
  Array<Models::Wrestler> myTrainers;
  Array<Models::Wrestler> allTrainers;
  Ptr<Models::WrestlerStats> newStats;  // the stats of the last training reply
  bool isReset = false;
  bool showMyTrainers = false;

  Ref<View> trainBtn, noTrainBtn, pickTrainerBtn, pickWrestlerBtn;
  Ref<View> trainingWrap, trainCostWrap, doneBtn;
  Ref<View> myTrainersBtn, allTrainersBtn;
  Ref<Text> trainCostText, trainHelpText;

  Ref<View> pickWrestlerModal;
  Ref<Text> pickWrestlerModalTitle;
  Ref<View> trainHelpModal;

  Ref<View> wrestlerRecapModal;
  Ref<Text> wrestlerRecapName;
  Ref<RenderWrestlerStats> wrestlerRecapStatsView;
  Ref<RenderAvatarThumb> wrestlerHeadView;
  Ref<View> trainerRecapModal;
  Ref<Text> trainerRecapName;
  Ref<RenderWrestlerStats> trainerRecapStatsView;
  Ref<RenderAvatarThumb> trainerHeadView;

  Ref<View> trainResultsModal;
  Ref<Text> trainResultsText;
  Ref<RenderWrestlerStats> previousStatsView, newStatsView;
  // Ours: a mark beside each new stat that the training raised.
  Ref<View> technicalGain, highflyingGain, brawlingGain, powerhouseGain;

  Ref<View> foundCardModal;
  Ref<RenderMoveCard> moveCardView;

  Events::Wrestlers OnWrestlersLoaded;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  // Declared for the scene; a training refused for coins is a refusal like
  // any other, so this is never raised.
  API::Events::CoinFailure OnCoinFailure;

  // Run by the tab bar right after cloning: the help on the first visit
  // against this server, else the pick buttons.
  void Render() override;
  void AttemptGetTrainers();
  // The done button: forgets the pairing and fetches the lists again.
  void resetTraining();
  void HideHelper();
  void PickWrestlers();
  void ShowMyTrainers();
  void ShowAllTrainers();
  void PickTrainers();
  void HidePicker();
  void PickWrestler(const Ptr<Models::Wrestler>& wrestler);
  void RenderWrestlerRecap();
  void RenderTrainerRecap();
  void AttemptTrainWrestler();
  void ShowFoundCard(const Ptr<Models::UserMoveCard>& card);
  void HideFoundCard();
  void ShowTrainingResults(const Ptr<Models::WrestlerStats>& stats);
  void HideTrainingResults();
  void Destroy() { GetView().Destroy(); }

  // Whether `trainer` belongs to the signed-in player.
  static bool IsOwnTrainer(const Models::Wrestler& trainer);

 protected:
  void Start() override;

 private:
  void ShowPickButtons();
  void ShowGains(const Models::WrestlerStats* before, const Models::WrestlerStats* after);
  void ShowPicker(const Array<Models::Wrestler>& list, const char* title);
};
