// The training tab's bindings: the picker's item template, which list the
// picker shows (the player's wrestlers or one of the trainer lists, emptied
// first and scrolled to the top), a pick handed back to the tab, and which
// failures reach the shell.
#include "core/view_helpers.h"
#include "platform/scroll_view.h"
#include "platform/view.h"
#include "scenes/list_bindings.h"
#include "scenes/roster/training_row.h"
#include "scenes/roster/training_screen.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/bind_failures.h"
#include "screens/roster/render_choose_wrestlers.h"
#include "screens/roster/render_wrestler_trainers.h"
#include "screens/roster/train_component.h"
#include "screens/roster/wrestler_trainer_component.h"

namespace {
Template WrestlerTrainerRowTemplate() {
  return Template("WrestlerTrainer", [](View& root) {
    WrestlerTrainerComponent& row = BuildWrestlerTrainerRow(root);
    BindServerFailure(row.OnServerFailure, row);
    // A refused trainer setting shows no loader text: the error pop-up says why.
    BindLogicFailure(row.OnLogicFailure, row);
  });
}
}  // namespace

namespace Templates {
Template TrainComponent() {
  return Template("TrainComponent", [](View& root) {
    TrainingScreen s = BuildTrainingScreen(root);
    s.trainers.wrestlerOfferTemplate = WrestlerTrainerRowTemplate();
    s.wrestlers.wrestlerOfferTemplate = WrestlerTrainerRowTemplate();
    AnswerWithContent(s.trainers);

    ::TrainComponent& screen = s.screen;
    RenderWrestlerTrainers& trainers = s.trainers;
    RenderChooseWrestlers& wrestlers = s.wrestlers;
    ScrollView& scroll = s.pickerList;
    // One event carries all three lists: the trainer lists go to the
    // trainers' renderer, with its empty view; the player's wrestlers (and
    // a list not fetched yet) to the other, which has none.
    screen.OnWrestlersLoaded.AddListener(screen, [&screen, &trainers, &wrestlers, &scroll](Array<Models::Wrestler> list) {
      scroll.SetPosition(0);
      if (list && (list == screen.myTrainers || list == screen.allTrainers)) {
        trainers.ClearContainer();
        trainers.Render(list);
      } else {
        SetShown(trainers.noTrainersText, false);
        wrestlers.ClearContainer();
        wrestlers.Render(list);
      }
    });
    auto pick = [&screen](Ptr<Models::Wrestler> w) { screen.PickWrestler(w); };
    trainers.OnWrestlerSelectedEvent.AddListener(screen, pick);
    wrestlers.OnWrestlerSelectedEvent.AddListener(screen, pick);
    BindServerFailure(screen.OnServerFailure, screen);
  });
}
}  // namespace Templates
