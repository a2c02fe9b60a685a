/*
 * Builds the training tab's view tree and ties it to one TrainComponent on the root.
 * BuildTrainingScreen adds the component first; the builders then store their views in its fields
 * and bind taps to its methods, so the component drives the screen through those references. Views
 * that take turns in one place, such as a slot's pick button and its recap, are built on top of
 * each other and start hidden, as do the picker and the pop-ups. BuildPicker also returns the two
 * list renderers and the scroll view, which training_scene.cpp needs to give the lists their item
 * template and route the loaded wrestlers.
 */
#include "scenes/roster/training_screen.h"

#include <string>

#include "api/wrestler.h"
#include "avatar/render_avatar_thumb.h"
#include "avatar/render_wrestler_stats.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "platform/view.h"
#include "replay/render_move_card.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/figure.h"
#include "scenes/pieces/move_card.h"
#include "scenes/pieces/wrestler_card.h"
#include "screens/roster/render_choose_wrestlers.h"
#include "screens/roster/render_wrestler_trainers.h"
#include "screens/roster/train_component.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
// The width between the side margins, shared by the pairing, the picker's title and the results.
constexpr float kContentWidth = kCanvasWidth - 2 * kMargin;
// The tab's title is in the header: the hint leads the pairing.
constexpr float kSlotTop = 136, kSlotWidth = (kContentWidth - kGap) / 2, kSlotHeight = 760;
constexpr float kSlotLabelHeight = 88;
// Tops are chained: the fee panel follows the slots and the buttons follow the fee. The buttons
// thus start at 136 + 760 + kGap + 184 + 32 = 1112 + kGap, and a taller slot pushes both down.
constexpr float kCostTop = kSlotTop + kSlotHeight + kGap, kCostHeight = 184;
constexpr float kButtonsTop = kCostTop + kCostHeight + 32;
// The picker's title ends at 148 + 72 = 220, so the list starts 28 below it. The empty view uses
// the same top.
constexpr float kPickerListTop = 248;

// The views a slot gives its side of the pairing.
struct SlotViews {
  // Carries the result of Slot back without saying which side it is, so one function serves both
  // and BuildPairing does the sorting into fields.
  Ref<View> pickBtn, recap;
  Ref<Text> name;
  Ref<RenderWrestlerStats> stats;
  Ref<RenderAvatarThumb> head;
};

// What tells the two sides of the pairing apart.
struct SlotSpec {
  const char* name;
  const char* label;
  const char* prefix;  // of the recap's views: "<prefix>RecapModal", "<prefix>HeadView", ...
  const char* pickName;
  const char* pickLabel;
  const char* picture;
  Vec2 pictureSize;
  void (TrainComponent::*pick)();
};
// The values are matched to SlotSpec's fields by position, and several neighbours are plain
// strings, so a swapped pair would still compile. The prefix "wrestler" gives
// "wrestlerRecapModal", "wrestlerHeadView", "wrestlerRecapName" and "wrestlerRecapStatsView".
const SlotSpec kWrestlerSlot = {"WrestlerSlot", "Wrestler", "wrestler", "pickWrestlerBtn", "Choose a Wrestler",
                                "figures/vacant", {220, 330}, &TrainComponent::PickWrestlers};
// Differs from the wrestler's side in data alone; the last entry makes its taps open the list of
// trainers.
const SlotSpec kTrainerSlot = {"TrainerSlot", "Trainer", "trainer", "pickTrainerBtn", "Choose a Trainer",
                               "icons/trainer", {260, 260}, &TrainComponent::PickTrainers};

// One side of the pairing: its label, the pick button (a picture over what
// to choose) and, in the same place, the recap of the pick, which picks
// again when tapped.
SlotViews Slot(View& wrap, const SlotSpec& look, float x, TrainComponent& screen) {
  // A std::string, since two C strings could not be joined with + below.
  const std::string prefix = look.prefix;
  Kit::ImageHandle slot = Kit::Panel(wrap, look.name, At({0, 0}, {kSlotWidth, kSlotHeight}, {x, kSlotTop}, {0, 0}),
                                     kSurface, kPanelRadius, kLine, kOutline);
  Kit::Label(slot, "Label", look.label, Heading(kSmallSize, kMuted, HAlign::Center),
             At({0.5f, 0}, {kSlotWidth - 2 * kGap, kSlotLabelHeight}, {0, 0}, {0.5f, 0}));
  // Holds a copy of the member pointer and a reference to the screen. The pick button and the
  // recap share it, so a first pick and a change of pick go the same way.
  auto tapPick = [&screen, pick = look.pick] { (screen.*pick)(); };

  Kit::ButtonHandle button =
      Kit::SecondaryButton(slot, look.pickName, look.pickLabel, Inset(kGap, kSlotLabelHeight, kGap, kGap));
  // Moves the button's own label to 64 above the bottom edge; the picture is raised 60 from the
  // centre to make room for it.
  button.label.view.rect = At({0.5f, 1}, {kSlotWidth - 4 * kGap, 72}, {0, -64}, {0.5f, 1});
  button.label.text.style.color = kGold;
  Kit::Picture(button, "Picture", look.picture, At({0.5f, 0.5f}, look.pictureSize, {0, -60}, {0.5f, 0.5f}));
  Kit::OnTap(button, screen, tapPick);
  button.view.SetActive(false);

  View& recap = slot.view.CreateChild(prefix + "RecapModal", Inset(0, kSlotLabelHeight, 0, 0));
  // The image is fully transparent but takes touches, which makes the whole recap area respond to
  // the button added next, gaps between its children included.
  recap.AddComponent<Image>(Color{0, 0, 0, 0}).raycastTarget = true;
  Kit::OnTap(recap.AddComponent<Button>(), screen, tapPick);
  // The recap stacks downward with gaps of 16: the head covers 8 to 208, the name 224 to 288, and
  // the bars start at 304.
  Ref<RenderAvatarThumb> head = Pieces::Thumb(recap, prefix + "HeadView", At({0.5f, 0}, {200, 200}, {0, 8}, {0.5f, 0}));
  TextStyle n = Style(kBodySize, kText, true, HAlign::Center);
  // A long name has to stay on one line, because the bars follow right below its 64 high box.
  n.wrap = false;
  Kit::LabelHandle nameText =
      Kit::Label(recap, prefix + "RecapName", "", n, At({0.5f, 0}, {kSlotWidth - 2 * kGap, 64}, {0, 224}, {0.5f, 0}));
  RenderWrestlerStats& stats = Pieces::StatBars(recap, prefix + "RecapStatsView",
                                                At({0, 0}, {kSlotWidth - 2 * kGap, Pieces::kStatBarsHeight}, {kGap, 304}, {0, 0}));
  TextStyle hint = Caption();
  hint.align = HAlign::Center;
  Kit::Label(recap, "ChangeHint", "Tap to change", hint, At({0.5f, 1}, {kSlotWidth - 2 * kGap, 48}, {0, -kGap}, {0.5f, 1}));
  recap.SetActive(false);
  // The order is that of SlotViews. The first two are both views, so exchanging them would compile
  // and make the button and the recap trade roles.
  return {button.view, recap, nameText.text, stats, head};
}

// Builds the tab's resting view: the hint, the two slots, the fee and the row of buttons.
// trainingWrap itself stays active, while the parts that depend on the picks start hidden.
void BuildPairing(View& root, TrainComponent& screen) {
  View& wrap = root.CreateChild("trainingWrap", RectTransform::Fill());
  screen.trainingWrap = wrap;
  Kit::Label(wrap, "Hint", "Pair one of your wrestlers with a trainer. Each session raises a stat or two toward its ceiling.",
             Small(), At({0, 0}, {kContentWidth, 88}, {kMargin, 32}, {0, 0}));

  SlotViews wrestler = Slot(wrap, kWrestlerSlot, kMargin, screen);
  // The second slot ends at kMargin + 2 * kSlotWidth + kGap, which is kMargin + kContentWidth, in
  // line with the fee panel's right edge.
  SlotViews trainer = Slot(wrap, kTrainerSlot, kMargin + kSlotWidth + kGap, screen);
  // The two sides have fields of the same types, so the compiler would not notice a wrestler view
  // stored in a trainer field.
  screen.pickWrestlerBtn = wrestler.pickBtn;
  screen.wrestlerRecapModal = wrestler.recap;
  screen.wrestlerRecapName = wrestler.name;
  screen.wrestlerRecapStatsView = wrestler.stats;
  screen.wrestlerHeadView = wrestler.head;
  screen.pickTrainerBtn = trainer.pickBtn;
  screen.trainerRecapModal = trainer.recap;
  screen.trainerRecapName = trainer.name;
  screen.trainerRecapStatsView = trainer.stats;
  screen.trainerHeadView = trainer.head;

  // The fee: the trainer's, or the minimum for one's own.
  Kit::ImageHandle cost = Kit::Panel(wrap, "trainCostWrap", At({0, 0}, {kContentWidth, kCostHeight}, {kMargin, kCostTop}, {0, 0}),
                                     kSurface, kPanelRadius, kLine, kOutline);
  Kit::Label(cost, "Label", "Training fee", Heading(kSmallSize, kMuted), At({0, 0}, {400, 48}, {32, 24}, {0, 0}));
  Kit::Picture(cost, "Coins", "icons/coins", At({0, 0}, {72, 72}, {32, 88}, {0, 0}));
  TextStyle number = Number(kTitleSize, kGold);
  number.wrap = false;
  // The number's box runs from 80 to 168 and the coins from 88 to 160, so both are centred on 124.
  screen.trainCostText = Kit::Label(cost, "trainCostText", "", number, At({0, 0}, {380, 88}, {120, 80}, {0, 0})).text;
  screen.trainHelpText = Kit::Label(cost, "trainHelpText", "", Small(), At({1, 0.5f}, {440, 136}, {-32, 0}, {1, 0.5f})).text;
  cost.view.SetActive(false);
  screen.trainCostWrap = cost.view;

  Kit::ButtonHandle waiting = Kit::SecondaryButton(wrap, "noTrainBtn", "Choose a wrestler and a trainer",
                                                   At({0, 0}, {kContentWidth, kButtonHeight}, {kMargin, kButtonsTop}, {0, 0}));
  // This button is a notice: it is disabled once here and gets no tap handler. It fills the same
  // row as "Train" and "New Pairing", so showing it means hiding those.
  Kit::SetButtonEnabled(waiting, false);
  const float doneWidth = 360;
  // "Train" gives up 360 and one gap to "New Pairing", which sits at the right margin; together
  // they are as wide as the waiting button.
  Kit::ButtonHandle train = Kit::PrimaryButton(
      wrap, "trainBtn", "Train", At({0, 0}, {kContentWidth - kGap - doneWidth, kButtonHeight}, {kMargin, kButtonsTop}, {0, 0}));
  Kit::ButtonHandle done = Kit::SecondaryButton(wrap, "doneBtn", "New Pairing",
                                                At({1, 0}, {doneWidth, kButtonHeight}, {-kMargin, kButtonsTop}, {1, 0}));
  Kit::OnTap(train, screen, [&screen] { screen.AttemptTrainWrestler(); });
  Kit::OnTap(done, screen, [&screen] { screen.resetTraining(); });
  for (View* v : {&waiting.view, &train.view, &done.view}) v->SetActive(false);
  screen.noTrainBtn = waiting.view;
  screen.trainBtn = train.view;
  screen.doneBtn = done.view;
}

// The picker covers the tab and, the tabs being hidden meanwhile, the tab
// bar's place too.
TrainingScreen BuildPicker(View& root, TrainComponent& screen) {
  // The negative inset at the bottom stretches the picker past the root's lower edge by the tab
  // bar's height. The results and found-card modals do the same.
  Kit::ImageHandle picker = Kit::Panel(root, "pickWrestlerModal", Inset(0, 0, 0, -kTabBarHeight), kArena);
  picker.image.raycastTarget = true;
  View& p = picker.view;
  Kit::IconButtonHandle back = Kit::IconButton(p, "HidePicker", "icons/back", At({0, 0}, {kTouch, kTouch}, {kMargin, 24}, {0, 0}));
  Kit::OnTap(back, screen, [&screen] { screen.HidePicker(); });
  // Both switch buttons use this one place, as they lead to each other's list, so one at a time is
  // to be visible.
  const RectTransform switchSlot = At({1, 0}, {400, kTouch}, {-kMargin, 24}, {1, 0});
  Kit::ButtonHandle mine = Kit::SecondaryButton(p, "myTrainersBtn", "My Trainers", switchSlot);
  Kit::ButtonHandle all = Kit::SecondaryButton(p, "allTrainersBtn", "Public Trainers", switchSlot);
  Kit::OnTap(mine, screen, [&screen] { screen.ShowMyTrainers(); });
  Kit::OnTap(all, screen, [&screen] { screen.ShowAllTrainers(); });
  mine.view.SetActive(false);
  all.view.SetActive(false);
  screen.myTrainersBtn = mine.view;
  screen.allTrainersBtn = all.view;
  screen.pickWrestlerModalTitle =
      Kit::Label(p, "pickWrestlerModalTitle", "", Heading(kBodySize, kGold), At({0, 0}, {kContentWidth, 72}, {kMargin, 148}, {0, 0})).text;

  // No inset at the bottom, so the list scrolls right down to the picker's edge.
  Kit::ScrollListHandle scroll = Kit::ScrollList(p, "PickerList", Inset(kMargin, kPickerListTop, kMargin, 0));
  scroll.layout.padding = 0;
  // Both renderers sit on one view and fill one content view. That is why the listener in
  // training_scene.cpp clears before it renders, whichever of the two it chooses.
  RenderWrestlerTrainers& trainers = scroll.view.AddComponent<RenderWrestlerTrainers>();
  RenderChooseWrestlers& wrestlers = scroll.view.AddComponent<RenderChooseWrestlers>();
  trainers.scrollListContent = scroll.content;
  wrestlers.scrollListContent = scroll.content;

  // Takes exactly the list's area. The trainers' renderer alone gets it, so the listener has to
  // hide it by hand when it switches to the player's own wrestlers.
  View& empty = p.CreateChild("noTrainersText", Inset(kMargin, kPickerListTop, kMargin, 0));
  Kit::EmptyState(empty, "Empty", "icons/trainer", "No trainers yet", "Retire a wrestler, then make it a trainer from its profile");
  empty.SetActive(false);
  trainers.noTrainersText = empty;

  p.SetActive(false);
  screen.pickWrestlerModal = p;
  // The struct holds references, not copies, so it must not be used after the views it points into
  // are gone.
  return {screen, trainers, wrestlers, scroll.scroll};
}

// Builds the results pop-up: a line of text, two sets of stat bars under "Before" and "After", and
// a column of "Up" marks. The close button and "Continue" both end in HideTrainingResults.
void BuildResults(View& root, TrainComponent& screen) {
  Kit::ModalHandle m = Kit::ModalFrame(root, "trainResultsModal", "Training results", {kContentWidth, 900});
  m.view.rect = Inset(0, 0, 0, -kTabBarHeight);
  Kit::OnTap(m.close, screen, [&screen] { screen.HideTrainingResults(); });
  // Before and after side by side, and a mark beside each stat that grew.
  constexpr float kGainWidth = 88;
  // Two columns, the column of marks and two gaps add up to bodyWidth. The bars on the right
  // therefore end one gap before the marks, which are set against the right edge.
  const float bodyWidth = kContentWidth - 2 * kMargin, column = (bodyWidth - kGainWidth - 2 * kGap) / 2;
  // The captions end at 152 + 48 = 200, and the bars begin 8 below them.
  const float afterX = column + kGap, barsTop = 208;
  TextStyle got = Heading(kHeadingSize - 4, kText, HAlign::Center);
  got.wrap = true;
  screen.trainResultsText = Kit::Label(m.body, "trainResultsText", "", got, At({0, 0}, {bodyWidth, 128}, {0, 0}, {0, 0})).text;
  Kit::Label(m.body, "Before", "Before", Heading(kSmallSize, kMuted), At({0, 0}, {column, 48}, {0, 152}, {0, 0}));
  Kit::Label(m.body, "After", "After", Heading(kSmallSize, kGain), At({0, 0}, {column, 48}, {afterX, 152}, {0, 0}));
  screen.previousStatsView =
      Pieces::StatBars(m.body, "previousStatsView", At({0, 0}, {column, Pieces::kStatBarsHeight}, {0, barsTop}, {0, 0}));
  screen.newStatsView =
      Pieces::StatBars(m.body, "newStatsView", At({0, 0}, {column, Pieces::kStatBarsHeight}, {afterX, barsTop}, {0, 0}));
  // In the order of the bars' rows: technical, high-flying, brawling, powerhouse.
  Ref<View> TrainComponent::*gains[] = {&TrainComponent::technicalGain, &TrainComponent::highflyingGain,
                                        &TrainComponent::brawlingGain, &TrainComponent::powerhouseGain};
  // Runs parallel to gains: one index picks the name, the field and the row, so both arrays must
  // keep the same order and length.
  const char* names[] = {"technicalGain", "highflyingGain", "brawlingGain", "powerhouseGain"};
  for (size_t i = 0; i < std::size(gains); ++i) {
    // Steps down i rows with their gaps, then adds half of what a 44 high mark leaves free in a
    // row, so the mark is centred beside its bar. For i = 2 that is two row steps below barsTop.
    const float y = barsTop + i * (Pieces::kStatBarRowHeight + Pieces::kStatBarRowGap) + (Pieces::kStatBarRowHeight - 44) / 2;
    Kit::BadgeHandle up = Kit::Badge(m.body, names[i], "Up", kGain, At({1, 0}, {kGainWidth, 44}, {0, y}, {1, 0}));
    up.view.SetActive(false);
    // Stored through the member pointer, so that the marks can be shown one by one for the stats
    // that rose.
    screen.*gains[i] = up.view;
  }
  Kit::ButtonHandle next = Kit::PrimaryButton(m.body, "HideTrainingResults", "Continue",
                                              At({0.5f, 1}, {bodyWidth, kButtonHeight}, {0, 0}, {0.5f, 1}));
  Kit::OnTap(next, screen, [&screen] { screen.HideTrainingResults(); });
  m.view.SetActive(false);
  screen.trainResultsModal = m.view;
}

// Builds the pop-up for a move card found in training. The card is hidden separately from the
// modal, so showing the modal is not enough to make the card appear.
void BuildFoundCard(View& root, TrainComponent& screen) {
  Kit::ModalHandle m = Kit::ModalFrame(root, "foundCardModal", "New move card!", {888, 1040});
  m.view.rect = Inset(0, 0, 0, -kTabBarHeight);
  Kit::OnTap(m.close, screen, [&screen] { screen.HideFoundCard(); });
  TextStyle hint = Small();
  hint.align = HAlign::Center;
  Kit::Label(m.body, "Hint", "Found in training. It is in your collection now.", hint, At({0.5f, 0}, {792, 48}, {0, 0}, {0.5f, 0}));
  // If no card view could be made, moveCardView stays unset and the modal still has its hint and
  // button. The card covers 80 to 640, under the 48 high hint.
  if (Ref<RenderMoveCard> card = Pieces::MoveCard(m.body, "moveCardView", At({0.5f, 0}, {420, 560}, {0, 80}, {0.5f, 0}))) {
    card->shouldAnimate = true;  // the card drops in
    card->GetView().SetActive(false);
    screen.moveCardView = card;
  }
  Kit::ButtonHandle ok = Kit::PrimaryButton(m.body, "HideFoundCard", "Nice!", At({0.5f, 1}, {792, kButtonHeight}, {0, 0}, {0.5f, 1}));
  Kit::OnTap(ok, screen, [&screen] { screen.HideFoundCard(); });
  m.view.SetActive(false);
  screen.foundCardModal = m.view;
}

// Builds the explanation of training. Its text is fixed, so the component gets a reference to the
// modal alone, to show and hide it.
void BuildHelp(View& root, TrainComponent& screen) {
  Kit::ModalHandle m = Kit::ModalFrame(root, "trainHelpModal", "How training works", {936, 1040});
  Kit::OnTap(m.close, screen, [&screen] { screen.HideHelper(); });
  TextStyle text = Body();
  text.valign = VAlign::Top;
  // The bottom inset keeps the text clear of the button, which is anchored to the bottom; top
  // alignment lets the text run down from the title.
  Kit::Label(m.body, "Text",
             "1. Choose one of your wrestlers to train.\n\n"
             "2. Choose a trainer: a retired wrestler of your own, or another player's public trainer.\n\n"
             "3. Pay the fee and train. Each session raises a stat or two toward your wrestler's ceiling, and now and "
             "then turns up a new move card.\n\n"
             "Your own trainers always cost 1,000 coins.",
             text, Inset(0, 0, 0, kButtonHeight + kMargin));
  // 936 repeats the frame's width given above, so the two numbers have to change together.
  Kit::ButtonHandle ok = Kit::PrimaryButton(m.body, "HideHelper", "Got It", At({0.5f, 1}, {936 - 2 * kMargin, kButtonHeight}, {0, 0}, {0.5f, 1}));
  Kit::OnTap(ok, screen, [&screen] { screen.HideHelper(); });
  m.view.SetActive(false);
  screen.trainHelpModal = m.view;
}
}  // namespace

// The component has to exist before the builders run, because they write to its fields and their
// handlers keep a reference to it. The pairing is built first, so that the picker and the pop-ups
// come to lie over it.
TrainingScreen BuildTrainingScreen(View& root) {
  root.rect = RectTransform::Fill();
  TrainComponent& screen = root.AddComponent<TrainComponent>();
  // One request component for the list of trainers and one for the training itself, both on the
  // same view as the screen's component.
  root.AddComponent<API::Wrestler::GetTrainers::Request>();
  root.AddComponent<API::Wrestler::TrainWrestler::Request>();
  BuildPairing(root, screen);
  TrainingScreen parts = BuildPicker(root, screen);
  BuildResults(root, screen);
  BuildFoundCard(root, screen);
  BuildHelp(root, screen);
  return parts;
}
