/*
 * Builds the tab's view tree by hand and returns refs to the screen and its two list renderers, so
 * tests can drive them directly. The screen raises a list, a listener passes it to the renderer it
 * belongs to, and a picked row goes back to PickWrestler. Both renderers fill one container, so
 * each fill has to clear it first. The JSON helpers nest as the reply does: a wrestler, a list of
 * them, then the three lists.
 */
#pragma once
// The training tab as the tests build it: TrainComponent with every view its
// fields name, both list renderers over one list content with an item
// template carrying WrestlerTrainerComponent, bound the way the scene binds
// them (the trainer lists to RenderWrestlerTrainers, the player's wrestlers
// to RenderChooseWrestlers, each list emptied first, a pick handed back).
// Canned replies of the three trainer calls.
#include <string>
#include <vector>

#include "api/wrestler.h"
#include "avatar/render_avatar_thumb.h"
#include "avatar/render_wrestler_stats.h"
#include "platform/text_input.h"
#include "replay/render_move_card.h"
#include "screen_fixture.h"
#include "screens/roster/render_choose_wrestlers.h"
#include "screens/roster/render_wrestler_trainers.h"
#include "screens/roster/train_component.h"
#include "screens/roster/wrestler_trainer_component.h"

inline Template TrainerRowTemplate() {
  return Template("WrestlerTrainer", [](View& v) {
    WrestlerTrainerComponent& row = v.AddComponent<WrestlerTrainerComponent>();
    // The request sits on the row because each row sends its own trainer settings.
    v.AddComponent<API::Wrestler::SetTrainer::Request>();
    row.wrestlerView = CardView(v);
    row.priceText = v.CreateChild("priceText").AddComponent<Text>();
    row.useBtn = v.CreateChild("useBtn");
    row.trainBtn = v.CreateChild("trainBtn");
    row.publicBtn = v.CreateChild("publicBtn");
    row.publicWrap = v.CreateChild("publicWrap");
    row.isPublicOnBtn = row.publicWrap->CreateChild("isPublicOnBtn");
    row.isPublicOffBtn = row.publicWrap->CreateChild("isPublicOffBtn");
    row.isPrivateOnBtn = row.publicWrap->CreateChild("isPrivateOnBtn");
    row.isPrivateOffBtn = row.publicWrap->CreateChild("isPrivateOffBtn");
    row.trainingFeeText = row.publicWrap->CreateChild("trainingFeeText").AddComponent<TextInput>();
    row.trainingFeeError = row.publicWrap->CreateChild("trainingFeeError").AddComponent<Text>();
    // The error has its own flag inside publicWrap, so opening the settings does not show it by
    // itself.
    row.trainingFeeError->GetView().SetActive(false);
    row.publicWrap->SetActive(false);
    // The parent is looked up when the row asks, not while it is built, so the answer is the
    // container that holds the row at that time.
    Ref<View> self(v);
    row.OnRequestParentEvent.AddListener(row, [self](Events::ParentSetter set) { set(self->Parent()); });
  });
}

struct TrainingViews {
  Ref<TrainComponent> screen;
  Ref<RenderWrestlerTrainers> trainers;
  Ref<RenderChooseWrestlers> wrestlers;
};

inline Ref<RenderWrestlerStats> StatsView(View& parent, const std::string& name) {
  return Ref<RenderWrestlerStats>(parent.CreateChild(name).AddComponent<RenderWrestlerStats>());
}

// Adds a new tree on each call and removes nothing, so a caller that opens the tab again destroys
// the earlier children first.
inline TrainingViews BuildTraining(View& parent) {
  View& root = parent.CreateChild("TrainComponent");
  TrainComponent& s = root.AddComponent<TrainComponent>();
  root.AddComponent<API::Wrestler::GetTrainers::Request>();
  root.AddComponent<API::Wrestler::TrainWrestler::Request>();

  // The wrap itself starts active; the buttons, cost and recaps inside it start off.
  View& wrap = root.CreateChild("trainingWrap");
  s.trainingWrap = wrap;
  // Writing the first element as std::pair fixes the type that the bare braces convert to. Each
  // `field` is a pointer to member, so `s.*field` fills the matching Ref; a member of another type
  // would not compile here.
  for (auto [name, field] : {std::pair{"trainBtn", &TrainComponent::trainBtn}, {"noTrainBtn", &TrainComponent::noTrainBtn},
                             {"pickTrainerBtn", &TrainComponent::pickTrainerBtn},
                             {"pickWrestlerBtn", &TrainComponent::pickWrestlerBtn}, {"doneBtn", &TrainComponent::doneBtn}}) {
    s.*field = wrap.CreateChild(name);
    (s.*field)->SetActive(false);
  }
  s.trainCostWrap = wrap.CreateChild("trainCostWrap");
  s.trainCostText = s.trainCostWrap->CreateChild("trainCostText").AddComponent<Text>();
  s.trainHelpText = s.trainCostWrap->CreateChild("trainHelpText").AddComponent<Text>();
  s.trainCostWrap->SetActive(false);
  s.wrestlerRecapModal = wrap.CreateChild("wrestlerRecapModal");
  s.wrestlerRecapName = s.wrestlerRecapModal->CreateChild("wrestlerRecapName").AddComponent<Text>();
  s.wrestlerRecapStatsView = StatsView(*s.wrestlerRecapModal, "wrestlerRecapStatsView");
  s.wrestlerHeadView = s.wrestlerRecapModal->CreateChild("wrestlerHeadView").AddComponent<RenderAvatarThumb>();
  s.wrestlerRecapModal->SetActive(false);
  s.trainerRecapModal = wrap.CreateChild("trainerRecapModal");
  s.trainerRecapName = s.trainerRecapModal->CreateChild("trainerRecapName").AddComponent<Text>();
  s.trainerRecapStatsView = StatsView(*s.trainerRecapModal, "trainerRecapStatsView");
  s.trainerHeadView = s.trainerRecapModal->CreateChild("trainerHeadView").AddComponent<RenderAvatarThumb>();
  s.trainerRecapModal->SetActive(false);

  s.pickWrestlerModal = root.CreateChild("pickWrestlerModal");
  s.pickWrestlerModalTitle = s.pickWrestlerModal->CreateChild("pickWrestlerModalTitle").AddComponent<Text>();
  s.myTrainersBtn = s.pickWrestlerModal->CreateChild("myTrainersBtn");
  s.allTrainersBtn = s.pickWrestlerModal->CreateChild("allTrainersBtn");
  View& listView = s.pickWrestlerModal->CreateChild("PickerList");
  RenderWrestlerTrainers& trainers = listView.AddComponent<RenderWrestlerTrainers>();
  RenderChooseWrestlers& wrestlers = listView.AddComponent<RenderChooseWrestlers>();
  // Shared by both renderers, so rows of the two lists would mix if it were not emptied before a
  // fill.
  Ref<View> content = listView.CreateChild("scrollListContent");
  trainers.scrollListContent = content;
  wrestlers.scrollListContent = content;
  trainers.wrestlerOfferTemplate = TrainerRowTemplate();
  wrestlers.wrestlerOfferTemplate = TrainerRowTemplate();
  // Sits beside the list content, not in it, so it is not taken for a row.
  trainers.noTrainersText = s.pickWrestlerModal->CreateChild("noTrainersText");
  trainers.noTrainersText->SetActive(false);
  trainers.OnRequestParentEvent.AddListener(trainers, [content](Events::ParentSetter set) { set(content); });
  s.pickWrestlerModal->SetActive(false);

  s.trainHelpModal = root.CreateChild("trainHelpModal");
  s.trainHelpModal->SetActive(false);
  s.trainResultsModal = root.CreateChild("trainResultsModal");
  s.trainResultsText = s.trainResultsModal->CreateChild("trainResultsText").AddComponent<Text>();
  s.previousStatsView = StatsView(*s.trainResultsModal, "previousStatsView");
  s.newStatsView = StatsView(*s.trainResultsModal, "newStatsView");
  // The gain marks start off, so one that is shown was turned on by the results.
  for (auto [name, field] : {std::pair{"technicalGain", &TrainComponent::technicalGain},
                             {"highflyingGain", &TrainComponent::highflyingGain},
                             {"brawlingGain", &TrainComponent::brawlingGain},
                             {"powerhouseGain", &TrainComponent::powerhouseGain}}) {
    s.*field = s.trainResultsModal->CreateChild(name);
    (s.*field)->SetActive(false);
  }
  s.trainResultsModal->SetActive(false);
  s.foundCardModal = root.CreateChild("foundCardModal");
  // The card has an active flag besides the modal's, and both must be on for it to be seen.
  View& card = s.foundCardModal->CreateChild("moveCardView");
  s.moveCardView = card.AddComponent<RenderMoveCard>();
  s.moveCardView->moveNameText = card.CreateChild("moveNameText").AddComponent<Text>();
  card.SetActive(false);
  s.foundCardModal->SetActive(false);

  Ref<TrainComponent> screen(s);
  Ref<RenderWrestlerTrainers> trainersRef(trainers);
  Ref<RenderChooseWrestlers> wrestlersRef(wrestlers);
  s.OnWrestlersLoaded.AddListener(s, [screen, trainersRef, wrestlersRef](Array<Models::Wrestler> list) {
    // Lists are told apart by identity, not by content: if all three are empty, comparing contents
    // would take the wrestlers for trainers. The null check is needed because a null list would
    // equal a trainer list that has not loaded.
    if (list && (list == screen->myTrainers || list == screen->allTrainers)) {
      trainersRef->ClearContainer();
      trainersRef->Render(list);
    } else {
      // An empty trainer list may have left this notice on, and it must not stay over the
      // wrestlers.
      trainersRef->noTrainersText->SetActive(false);
      wrestlersRef->ClearContainer();
      wrestlersRef->Render(list);
    }
  });
  // The handler gets the wrestler but not the list it came from, so both lists can share it.
  auto pick = [screen](Ptr<Models::Wrestler> w) { screen->PickWrestler(w); };
  trainers.OnWrestlerSelectedEvent.AddListener(s, pick);
  wrestlers.OnWrestlerSelectedEvent.AddListener(s, pick);
  return {screen, trainersRef, wrestlersRef};
}

// A wrestler as the trainer calls send it. `owner` 0 leaves out the user.
struct TrainingWrestler {
  // Callers set these by name, which C++ allows only in the order of declaration. The flags are
  // ints because the reply carries 0 or 1.
  int id = 0;
  std::string name;
  int retired = 0;
  int isTrainer = 0;
  int isPublic = 0;
  int trainingFee = 0;
  int owner = 1;
};

// Every wrestler gets the same stats, such as technical 41 of 80, and the tests count on these
// numbers. The name goes in unescaped, so it must hold no quote or backslash.
inline std::string TrainingWrestlerJson(const TrainingWrestler& w) {
  std::string json = R"({"id":)" + std::to_string(w.id) + R"(,"name":")" + w.name + R"(","retired":)" +
                     std::to_string(w.retired) + R"(,"is_trainer":)" + std::to_string(w.isTrainer) +
                     R"(,"is_public":)" + std::to_string(w.isPublic) + R"(,"training_fee":)" +
                     std::to_string(w.trainingFee) +
                     R"(,"max_technical":80,"max_highflying":70,"max_brawling":60,"max_powerhouse":50)"
                     R"(,"current_stats":{"technical":41,"highflying":32,"brawling":23,"powerhouse":14})"
                     R"(,"avatar":{"id":1,"head":{"id":2},"body":{"id":1,"key_name":"powera"}})";
  if (w.owner != 0) json += R"(,"user":{"id":)" + std::to_string(w.owner) + "}";
  return json + "}";
}

inline std::string TrainingList(const std::vector<TrainingWrestler>& list) {
  std::string items;
  for (const TrainingWrestler& w : list) items += (items.empty() ? "" : ",") + TrainingWrestlerJson(w);
  return "[" + items + "]";
}

// The three arguments have one type, so lists passed in the wrong order would still compile.
inline std::string TrainersReply(const std::vector<TrainingWrestler>& mine, const std::vector<TrainingWrestler>& myTrainers,
                                 const std::vector<TrainingWrestler>& all) {
  return R"({"status":0,"my_wrestlers":)" + TrainingList(mine) + R"(,"my_trainers":)" + TrainingList(myTrainers) +
         R"(,"all_trainers":)" + TrainingList(all) + "}";
}
