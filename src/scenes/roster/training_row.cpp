/*
 * Builds the view tree of one item in the training picker and wires its controls to a
 * WrestlerTrainerComponent on the item's root. The component goes on first, because the later
 * steps write view references into its fields and their handlers capture it by reference. The
 * price, the three strip buttons and the settings cover then start hidden. Taps change nothing
 * here; they call the component's methods, and training_scene.cpp binds its failure events after
 * the row is built.
 */
#include "scenes/roster/training_row.h"

#include <string>

#include "api/wrestler.h"
#include "avatar/wrestler_card_component.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/list_bindings.h"
#include "scenes/pieces/wrestler_card.h"
#include "screens/roster/wrestler_trainer_component.h"

using namespace Theme;
using Kit::At;

namespace {
constexpr float kWidth = Pieces::kCardWidth;
// The strip starts one gap under the card, and the row ends one gap under the strip, so a change
// to the card's height moves both.
constexpr float kStripTop = Pieces::kCardHeight + kGap;
constexpr float kRowHeight = kStripTop + kButtonHeight + kGap;
// Three gaps are taken off because the strip has one at either end and one between its two halves.
constexpr float kHalf = (kWidth - 3 * kGap) / 2;
RectTransform StripSlot(float x, float width) { return At({0, 0}, {width, kButtonHeight}, {x, kStripTop}, {0, 0}); }

// The fee of another player's trainer: "Fee", the coins icon and the number.
// The number's view is priceText; the label and icon are its children, left
// of it, so hiding the price hides all three.
Ref<Text> Price(View& root) {
  // The number starts 232 in from the gap, and its box ends at kGap + 232 + kHalf + kGap - 232 =
  // kHalf + 2 * kGap, exactly where "Use Trainer" begins.
  constexpr float kNumberX = kGap + 232;
  TextStyle number = Number(kTitleSize, kGold);
  number.wrap = false;
  Kit::LabelHandle price = Kit::Label(root, "priceText", "", number, StripSlot(kNumberX, kHalf + kGap - 232));
  // Offsets count from the number's left edge, so -232 puts "Fee" back at kGap from the row's
  // edge. The coins span -100 to -28, which leaves 28 before the digits.
  Kit::Label(price, "Label", "Fee", Heading(kSmallSize, kMuted), At({0, 0.5f}, {140, 48}, {-232, 0}, {0, 0.5f}));
  Kit::Picture(price, "Coins", "icons/coins", At({0, 0.5f}, {72, 72}, {-100, 0}, {0, 0.5f}));
  return price.text;
}

// One half of the public/private choice: the chosen look (an accent pill)
// and the resting look (a button that makes this choice), in one place.
struct ChoiceViews {
  Ref<View> on, off;
};
ChoiceViews Choice(View& parent, const std::string& on, const std::string& off, const std::string& label, float x,
                   WrestlerTrainerComponent& row, int32_t choice) {
  // The width repeats the sum for half in PublicSettings, which places the second choice. Change
  // both together or the two choices overlap or drift apart.
  const RectTransform slot = At({0, 0}, {(kWidth - 2 * kMargin - kGap) / 2, 112}, {x, 104}, {0, 0});
  Kit::ImageHandle chosen = Kit::Panel(parent, on, slot, kAccent, kButtonRadius);
  TextStyle s = Style(kBodySize, kText, true, HAlign::Center);
  s.wrap = false;
  Kit::Label(chosen, "Label", label, s, RectTransform::Fill());
  Kit::ButtonHandle rest = Kit::SecondaryButton(parent, off, label, slot);
  // choice is copied into the handler, while row is captured by reference and has to outlive the
  // button.
  Kit::OnTap(rest, row, [&row, choice] { row.TogglePublic(choice); });
  // The two looks share one slot, so both start hidden and one at a time is to be shown.
  chosen.view.SetActive(false);
  rest.view.SetActive(false);
  return {chosen.view, rest.view};
}

// The public-trainer settings, over the whole item.
void PublicSettings(View& root, WrestlerTrainerComponent& row) {
  Kit::ImageHandle wrap = Kit::Panel(root, "publicWrap", RectTransform::Fill(), kRaised, kPanelRadius, kLine, kOutline);
  // The cover takes touches itself, since the card and the strip buttons lie beneath it.
  wrap.image.raycastTarget = true;
  View& w = wrap.view;
  Kit::Label(w, "Title", "Public trainer", Heading(kBodySize, kGold), At({0, 0}, {720, 64}, {kMargin, 24}, {0, 0}));
  Kit::IconButtonHandle close = Kit::IconButton(w, "Close", "icons/close", At({1, 0}, {kTouch, kTouch}, {-kGap, 8}, {1, 0}));
  Kit::OnTap(close, row, [&row] { row.HidePublicTrainerModal(); });

  const float half = (kWidth - 2 * kMargin - kGap) / 2;
  // The last argument is what a tap passes to TogglePublic: 1 for public, 0 for private.
  ChoiceViews pub = Choice(w, "isPublicOnBtn", "isPublicOffBtn", "Public", kMargin, row, 1);
  ChoiceViews priv = Choice(w, "isPrivateOnBtn", "isPrivateOffBtn", "Private", kMargin + half + kGap, row, 0);
  row.isPublicOnBtn = pub.on;
  row.isPublicOffBtn = pub.off;
  row.isPrivateOnBtn = priv.on;
  row.isPrivateOffBtn = priv.off;
  TextStyle hint = Caption();
  hint.valign = VAlign::Top;
  Kit::Label(w, "Hint", "Public trainers take other players' wrestlers for your fee (1,000 to 50,000 coins), less the "
             "5% King Tax.",
             hint, At({0, 0}, {kWidth - 2 * kMargin, 80}, {kMargin, 228}, {0, 0}));

  Kit::Label(w, "FeeLabel", "Fee (coins)", Heading(kSmallSize, kMuted), At({0, 0}, {280, 112}, {kMargin, 316}, {0, 0}));
  // The field begins 300 in, past the 280 wide label, and ends at the right margin. Below it, 316
  // + 112 = 428 leaves 6 before the error line at 434.
  Kit::InputFieldHandle fee =
      Kit::InputField(w, "trainingFeeText", "1000", At({0, 0}, {kWidth - 2 * kMargin - 300, 112}, {kMargin + 300, 316}, {0, 0}), 7);
  fee.input.style = Number(kBodySize, kText);
  row.trainingFeeText = fee.input;
  // Submitting the text takes the same path as "Save"; the submitted string is ignored here.
  fee.input.onSubmit.AddListener(row, [&row](std::string) { row.AttemptSetTrainer(); });
  Kit::LabelHandle error = Kit::Label(w, "trainingFeeError", "", Small(kLoss), At({0, 0}, {kWidth - 2 * kMargin, 48}, {kMargin, 434}, {0, 0}));
  error.view.SetActive(false);
  row.trainingFeeError = error.text;

  const RectTransform cancelSlot = At({0, 1}, {half, kButtonHeight}, {kMargin, -kGap}, {0, 1});
  const RectTransform saveSlot = At({1, 1}, {half, kButtonHeight}, {-kMargin, -kGap}, {1, 1});
  Kit::ButtonHandle cancel = Kit::SecondaryButton(w, "HidePublicTrainerModal", "Cancel", cancelSlot);
  Kit::ButtonHandle save = Kit::PrimaryButton(w, "AttemptSetTrainer", "Save", saveSlot);
  Kit::OnTap(cancel, row, [&row] { row.HidePublicTrainerModal(); });
  Kit::OnTap(save, row, [&row] { row.AttemptSetTrainer(); });
  w.SetActive(false);
  row.publicWrap = w;
}
}  // namespace

WrestlerTrainerComponent& BuildWrestlerTrainerRow(View& root) {
  root.rect = At({0, 0}, {kWidth, kRowHeight});
  auto& panel = root.AddComponent<Image>(kSurface);
  panel.cornerRadius = kPanelRadius;
  WrestlerTrainerComponent& row = root.AddComponent<WrestlerTrainerComponent>();
  root.AddComponent<API::Wrestler::SetTrainer::Request>();
  AnswerRowWithItsList(row);

  // Without a card the row still gets its strip and settings. The wrestler that the card's event
  // carries is dropped, so a tap on the card ends in the same call as "Train This Wrestler" and
  // "Use Trainer".
  if (Ref<WrestlerCardComponent> card =
          Pieces::WrestlerCard(root, "wrestlerView", At({0.5f, 0}, {kWidth, Pieces::kCardHeight}, {0, 0}, {0.5f, 0}))) {
    row.wrestlerView = card->GetView();
    card->OnWrestlerSelectedEvent.AddListener(row, [&row](Ptr<Models::Wrestler>) { row.WrestlerSelectedEvent(); });
  }
  row.priceText = Price(root);
  // This button spans the whole strip, over the places of the other two and of the price, so it
  // cannot be shown together with them.
  Kit::ButtonHandle train = Kit::PrimaryButton(root, "trainBtn", "Train This Wrestler", StripSlot(kGap, kWidth - 2 * kGap));
  Kit::ButtonHandle publicSettings = Kit::SecondaryButton(root, "publicBtn", "Public Settings", StripSlot(kGap, kHalf));
  // It starts after two gaps and one half and ends at 2 * kGap + 2 * kHalf = kWidth - kGap, level
  // with the right end of the full-width button.
  Kit::ButtonHandle use = Kit::PrimaryButton(root, "useBtn", "Use Trainer", StripSlot(2 * kGap + kHalf, kHalf));
  Kit::OnTap(train, row, [&row] { row.WrestlerSelectedEvent(); });
  Kit::OnTap(use, row, [&row] { row.WrestlerSelectedEvent(); });
  Kit::OnTap(publicSettings, row, [&row] { row.ShowPublicTrainerModal(); });
  row.trainBtn = train.view;
  row.publicBtn = publicSettings.view;
  row.useBtn = use.view;
  for (View* v : {&train.view, &publicSettings.view, &use.view}) v->SetActive(false);
  row.priceText->GetView().SetActive(false);
  // Comes last so that the cover lies over everything built before it.
  PublicSettings(root, row);
  return row;
}
