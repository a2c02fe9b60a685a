/*
 * Builds the contents of three kinds of grid cell on a root view the caller has already sized.
 * Each builder adds the item's component to that root, then makes the card and its buttons or
 * markers as children and stores them in the component's fields. Those views start hidden, so a
 * fresh cell shows nothing until the component turns on what fits its state. Taps run the other
 * way: a button's handler calls back into the component it was built for. Card sizes derive from a
 * width alone, so everything placed under or over a card follows when that width changes.
 */
#include "scenes/cards/card_items.h"

#include "platform/button.h"
#include "platform/image.h"
#include "platform/view.h"
#include "replay/render_move_card.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/move_card.h"
#include "screens/cards/render_all_move_card.h"
#include "screens/cards/render_assigned_move_card.h"
#include "screens/cards/render_manage_move_card.h"

using namespace Theme;
using Kit::At;

namespace CardItems {
namespace {
// Multiplying before dividing keeps the sum in float, since the width is one, so the ratio is not
// cut to a whole number.
float CardHeight(float width) { return width * Pieces::kMoveCardHeight / Pieces::kMoveCardWidth; }
RectTransform CardPlace(float width) { return At({0.5f, 0}, {width, CardHeight(width)}, {0, 0}, {0.5f, 0}); }
// The place of an item's button (or marker) under its card.
RectTransform UnderCard(float width, float gap = 16) {
  return At({0.5f, 0}, {width, kButtonHeight - 24}, {0, CardHeight(width) + gap}, {0.5f, 0});
}

// The item's card, hidden until the item renders it.
Ref<View> CardOf(View& root, float width) {
  // No card gives an empty Ref, which the builders store in moveCardObj as it is.
  Ref<RenderMoveCard> card = Pieces::ScaledMoveCard(root, "moveCardObj", CardPlace(width), width);
  if (!card) return {};
  card->GetView().SetActive(false);
  return card->GetView();
}

// A button without a look of its own, over the part of the item it covers.
Button& ClearButton(View& parent, const std::string& name, const RectTransform& rect) {
  View& v = parent.CreateChild(name, rect);
  // The image is fully transparent but still a raycast target, which gives the button an area to
  // be tapped.
  v.AddComponent<Image>(Color{0, 0, 0, 0}).raycastTarget = true;
  return v.AddComponent<Button>();
}

Ref<View> Hidden(View& v) {
  v.SetActive(false);
  return v;
}
}  // namespace

RenderAssignedMoveCard& BuildAssignedSlot(View& root, float cardWidth) {
  RenderAssignedMoveCard& slot = root.AddComponent<RenderAssignedMoveCard>();
  slot.moveCardObj = CardOf(root, cardWidth);

  // A free slot: a hollow card with a plus, the whole of it a button.
  Kit::ImageHandle add = Kit::Panel(root, "addMoveBtn", CardPlace(cardWidth), kSurface, kPanelRadius, kLine, kOutline);
  // The button sits on the panel's own view, so the panel image has to take the taps for the whole
  // card area.
  add.image.raycastTarget = true;
  Button& addTap = add.view.AddComponent<Button>();
  // A radius of 68 on a 136 square makes a circle; the plus shares its centre, 36 above the card's
  // middle, leaving room for the label below.
  Kit::Panel(add, "Spot", At({0.5f, 0.5f}, {136, 136}, {0, -36}), kRaised, 68);
  Kit::Picture(add, "Icon", "icons/plus", At({0.5f, 0.5f}, {88, 88}, {0, -36}));
  TextStyle label = Style(kSmallSize, kMuted, true, HAlign::Center);
  label.wrap = false;
  Kit::Label(add, "Label", "Add a card", label, At({0.5f, 0.5f}, {cardWidth, 48}, {0, 76}));
  Kit::OnTap(addTap, slot, [&slot] { slot.TriggerAddCard(); });
  slot.addMoveBtn = Hidden(add.view);

  // Remove: a round button on the card's top right corner.
  Kit::IconButtonHandle remove = Kit::IconButton(
      root, "removeBtn", "icons/close", At({0.5f, 0}, {kTouch, kTouch}, {cardWidth / 2 - kTouch / 2 - 4, -12}, {0.5f, 0}),
      kLoss);
  // The button's right edge ends 4 units inside the card's: for a 280 card that is 136 from the
  // centre line, against 140.
  Kit::OnTap(remove, slot, [&slot] { slot.ChooseCard(); });
  slot.removeBtn = Hidden(remove.view);
  return slot;
}

RenderAllMoveCard& BuildSelectorEntry(View& root) {
  RenderAllMoveCard& entry = root.AddComponent<RenderAllMoveCard>();
  // 296 - 24 gives a 272 wide card, 12 clear on either side of the cell.
  const float width = kSelectorCell.x - 24;
  entry.moveCardObj = CardOf(root, width);

  Kit::ButtonHandle use = Kit::PrimaryButton(root, "useBtn", "Use", UnderCard(width));
  Kit::OnTap(use, entry, [&entry] { entry.ChooseCard(); });
  entry.useBtn = Hidden(use.view);

  // In use: the card dimmed under a badge, and no button.
  View& inUse = root.CreateChild("inUseWrapper", RectTransform::Fill());
  Kit::Panel(inUse, "Dim", CardPlace(width), Color::Hex("#12131AA6"), kPanelRadius);
  // The badge hangs by its top edge, so taking off half its 56 height puts its middle on the
  // card's middle.
  Kit::Badge(inUse, "Badge", "In use", kGold, At({0.5f, 0}, {180, 56}, {0, CardHeight(width) / 2 - 28}, {0.5f, 0}));
  TextStyle note = Style(kCaptionSize, kMuted, true, HAlign::Center);
  note.valign = VAlign::Middle;
  note.wrap = false;
  // The note takes the very place of the Use button, so the two are meant to be shown in turn.
  Kit::Label(inUse, "Note", "Already in use", note, UnderCard(width));
  entry.inUseWrapper = Hidden(inUse);
  return entry;
}

RenderManageMoveCard& BuildCollectionItem(View& root) {
  RenderManageMoveCard& item = root.AddComponent<RenderManageMoveCard>();
  const float width = kCollectionCell.x;
  item.moveCardObj = CardOf(root, width);

  // The picked marker: a gold frame round the card with its badge.
  View& chosen = root.CreateChild("chosenWrap", RectTransform::Fill());
  RectTransform frame = CardPlace(width + 12);
  // CardPlace would scale the added 12 by the card's ratio, so offset and height are set by hand
  // to leave an even 6 on all four sides: a 228 card gets a 240 frame.
  frame.offset.y = -6;
  frame.size.y = CardHeight(width) + 12;
  Kit::Panel(chosen, "Frame", frame, Color{0, 0, 0, 0}, kPanelRadius + 4, kGold, 8);
  Kit::Panel(chosen, "Tick", At({0, 0}, {72, 72}, {-14, -14}, {0, 0}), kGold, 36);
  // Being 8 smaller than the tick's disc and set 4 further in, the check is centred on it.
  Kit::Picture(chosen, "Check", "icons/check", At({0, 0}, {64, 64}, {-10, -10}, {0, 0}));
  item.chosenWrap = Hidden(chosen);

  // Covers just the card, which leaves the Pick or Unpick button below it free to be tapped.
  Button& view = ClearButton(root, "viewBtn", CardPlace(width));
  Kit::OnTap(view, item, [&item] { item.ChooseCard(); });
  item.viewBtn = Hidden(view.GetView());

  Kit::ButtonHandle choose = Kit::SecondaryButton(root, "chooseBtn", "Pick", UnderCard(width));
  Kit::OnTap(choose, item, [&item] { item.ChooseCard(); });
  item.chooseBtn = Hidden(choose.view);
  // Lies in the same place as chooseBtn, so showing both would stack them. Both, like viewBtn,
  // call ChooseCard, and the item has to tell from its own state what the tap means.
  Kit::ButtonHandle unChoose = Kit::SecondaryButton(root, "unChooseBtn", "Unpick", UnderCard(width));
  unChoose.label.text.style.color = kGold;
  unChoose.image.outline = kGold;
  Kit::OnTap(unChoose, item, [&item] { item.ChooseCard(); });
  item.unChooseBtn = Hidden(unChoose.view);
  return item;
}
}  // namespace CardItems
