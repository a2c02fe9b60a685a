#pragma once
// The training tab's template: the pairing (a slot for the wrestler and one
// for the trainer, each a pick button or the recap of the pick with its head
// and stat bars; the fee; "Train", the greyed button while the pairing is
// incomplete, and "New Pairing"), the picker over the whole tab with its
// lists and empty view, the one-time help, the results with the stats before
// and after, and the found card. Views are named after the fields; the
// picker's items and which list the picker shows are the area's bindings
// (training_scene.cpp).
class RenderChooseWrestlers;
class RenderWrestlerTrainers;
class ScrollView;
class TrainComponent;
class View;

struct TrainingScreen {
  TrainComponent& screen;
  RenderWrestlerTrainers& trainers;
  RenderChooseWrestlers& wrestlers;
  ScrollView& pickerList;  // both lists fill its content, one at a time
};

TrainingScreen BuildTrainingScreen(View& root);
