/*
 * Builds the two kinds of roster row on a shared base: a panel with the wrestler card on top and a
 * strip of controls below. Taps on the card and the buttons call methods of the row's own
 * component. A roster row also carries four openers, stored in the row's fields and returned so
 * that the caller can set what they open. Its buttons overlap in the strip and all start hidden.
 */
#include "scenes/roster/roster_rows.h"

#include "avatar/wrestler_card_component.h"
#include "core/openers/open_enter_show_modal.h"
#include "core/openers/open_move_card_modal.h"
#include "core/openers/open_name_wrestler_modal.h"
#include "core/openers/open_wrestler_profile.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/list_bindings.h"
#include "scenes/pieces/wrestler_card.h"
#include "scenes/shell/shell.h"
#include "screens/roster/my_wrestler_component.h"
#include "screens/roster/wrestler_offer_component.h"

using namespace Theme;
using Kit::At;

namespace {
// From top to bottom a row is the card, a gap, the strip and a closing gap.
constexpr float kStripTop = Pieces::kCardHeight + kGap, kStripHeight = kButtonHeight;
constexpr float kRowHeight = kStripTop + kStripHeight + kGap;
// Three gaps are taken off: one at each side and one between the halves. With a width of 984 and a
// gap of 24, a half is (984 - 72) / 2 = 456; the left runs from 24 to 480, the right from 504 to
// 960.
constexpr float kHalf = (Pieces::kCardWidth - 3 * kGap) / 2;

// The row's panel, as wide as the list, holding the card at its top.
Ref<WrestlerCardComponent> RowWithCard(View& root) {
  root.rect = At({0, 0}, {Pieces::kCardWidth, kRowHeight});
  auto& panel = root.AddComponent<Image>(kSurface);
  panel.cornerRadius = kPanelRadius;
  return Pieces::WrestlerCard(root, "wrestlerView", At({0.5f, 0}, {Pieces::kCardWidth, Pieces::kCardHeight}, {0, 0}, {0.5f, 0}));
}
// Only x and the width vary, so everything placed with this shares the strip's top and height.
RectTransform StripSlot(float x, float width) { return At({0, 0}, {width, kStripHeight}, {x, kStripTop}, {0, 0}); }
}  // namespace

MyWrestlerRow BuildMyWrestlerRow(View& root) {
  MyWrestlerComponent& row = root.AddComponent<MyWrestlerComponent>();
  OpenWrestlerProfile& profile = AddShellPanelOpener<OpenWrestlerProfile>(root);
  OpenNameWrestlerModal& naming = AddShellPanelOpener<OpenNameWrestlerModal>(root);
  OpenEnterShowModal& enterShow = AddShellPanelOpener<OpenEnterShowModal>(root);
  OpenMoveCardModal& moves = AddShellPanelOpener<OpenMoveCardModal>(root);
  row.openWrestlerProfile = profile;
  row.openNameWrestlerModal = naming;
  row.openEnterShowModal = enterShow;
  row.openMovesModal = moves;
  AnswerRowWithItsList(row);

  // With no card the row is still built with its strip, but wrestlerView stays unset and no card
  // tap is listened for.
  if (Ref<WrestlerCardComponent> card = RowWithCard(root)) {
    row.wrestlerView = card->GetView();
    card->OnWrestlerSelectedEvent.AddListener(row, [&row](Ptr<Models::Wrestler>) { row.CallWrestlerProfile(); });
  }
  // Behind the buttons, each inside one half of the strip so that no button
  // leaves a part of it showing: what a row without buttons (a retired
  // wrestler) says.
  TextStyle hint = Caption();
  // Keeps the hint on one line within its half of the strip.
  hint.wrap = false;
  // Starts one gap inside the left half and is one gap narrower, so it ends where that half does:
  // 48 + 432 = 480 with the numbers above.
  Kit::Label(root, "ProfileHint", "Tap the card for the profile", hint, StripSlot(2 * kGap, kHalf - kGap));
  Kit::Badge(root, "RetiredTag", "Retired", kRaised,
             At({0, 0}, {200, 56}, {Pieces::kCardWidth - kGap - 200 - 8, kStripTop + (kStripHeight - 56) / 2}, {0, 0}));

  // The naming button spans both halves, and the next two share the left half exactly, so these
  // three are alternatives; only the move-cards button has a place beside enter or awaiting.
  Kit::ButtonHandle name = Kit::PrimaryButton(root, "nameBtn", "Name Your Wrestler", StripSlot(kGap, Pieces::kCardWidth - 2 * kGap));
  Kit::ButtonHandle enter = Kit::PrimaryButton(root, "enterShowBtn", "Enter a Show", StripSlot(kGap, kHalf));
  Kit::ButtonHandle awaiting = Kit::SecondaryButton(root, "awaitingMatchBtn", "Awaiting Match", StripSlot(kGap, kHalf));
  Kit::ButtonHandle cards = Kit::SecondaryButton(root, "movesBtn", "Move Cards", StripSlot(2 * kGap + kHalf, kHalf));
  Kit::OnTap(name, row, [&row] { row.CallNameWrestlerModal(); });
  Kit::OnTap(enter, row, [&row] { row.CallEnterShowModal(); });
  // A wrestler awaiting its match shows that show on its profile.
  Kit::OnTap(awaiting, row, [&row] { row.CallWrestlerProfile(); });
  Kit::OnTap(cards, row, [&row] { row.CallMovesModal(); });
  awaiting.label.text.style.color = kGold;
  row.nameBtn = name.view;
  row.enterShowBtn = enter.view;
  row.awaitingMatchBtn = awaiting.view;
  row.movesBtn = cards.view;
  // The row component holds all four views in its fields, through which they can be shown again.
  for (View* button : {&name.view, &enter.view, &awaiting.view, &cards.view}) button->SetActive(false);
  return {row, profile, naming, enterShow, moves};
}

// Tapping the card and tapping "Hire" both end in OfferSelectedEvent, so an offer is picked the
// same way from either.
WrestlerOfferComponent& BuildWrestlerOfferRow(View& root) {
  WrestlerOfferComponent& offer = root.AddComponent<WrestlerOfferComponent>();
  AnswerRowWithItsList(offer);
  if (Ref<WrestlerCardComponent> card = RowWithCard(root)) {
    offer.wrestlerView = card->GetView();
    card->OnWrestlerSelectedEvent.AddListener(offer, [&offer](Ptr<Models::Wrestler>) { offer.OfferSelectedEvent(); });
  }
  Kit::Label(root, "PriceLabel", "Price", Heading(kSmallSize, kMuted), StripSlot(kGap, 200));
  // The picture is 72 wide from kGap + 180, so it ends at kGap + 252, leaving 20 before the price
  // at kGap + 272.
  Kit::Picture(root, "Coins", "icons/coins", At({0, 0}, {72, 72}, {kGap + 180, kStripTop + 24}, {0, 0}));
  TextStyle price = Number(kTitleSize, kGold);
  // A price broken over two lines would not read as one number.
  price.wrap = false;
  offer.priceText = Kit::Label(root, "priceText", "", price, StripSlot(kGap + 272, 360)).text;
  Kit::ButtonHandle hire = Kit::PrimaryButton(root, "OfferSelectedEvent", "Hire",
                                              StripSlot(Pieces::kCardWidth - kGap - 320, 320));
  Kit::OnTap(hire, offer, [&offer] { offer.OfferSelectedEvent(); });
  return offer;
}
