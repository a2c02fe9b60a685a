/*
 * Builds the deck screen of one wrestler on a given root and returns its component. A scrolling
 * page stacks the name and stats, the signature and finisher slots, and the deck grid; the card
 * selector is a hidden modal laid over the page. The builder creates the empty containers and
 * stores them in the component's fields, and the deck and selector cells are not made here.
 * Buttons call the component, which is expected to swap each slot with its no-card panel and to
 * open the selector.
 */
#include "scenes/cards/move_cards_screen.h"

#include <string>

#include "api/movecard.h"
#include "avatar/render_wrestler_stats.h"
#include "platform/image.h"
#include "platform/layout_group.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/cards/card_items.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/wrestler_card.h"
#include "screens/cards/move_cards_component.h"
#include "screens/cards/render_assigned_move_card.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
constexpr float kWidth = 1080 - 2 * kMargin;
// Two slots and the gap between them fill the page's width exactly.
constexpr float kSlotWidth = (kWidth - kGap) / 2;
constexpr float kSpecialCardWidth = 264;
constexpr float kSpecialCardTop = 136;
// 264 * 4 / 3 = 352. BuildAssignedSlot works out its card's height from the move card's own ratio,
// so this 4:3 has to stay in step with it for the card to fill its slot.
constexpr float kSpecialCardHeight = kSpecialCardWidth * 4 / 3;
// Adds up the panel from the top: card, gap, button and the 32 the button keeps from the panel's
// foot. SpecialSlot places its parts by the same numbers.
constexpr float kSpecialHeight = kSpecialCardTop + kSpecialCardHeight + kGap + kButtonHeight + 32;

// Gives a size but no position of its own, as the page's layout stacks its sections.
View& Section(View& list, const std::string& name, float height) {
  return Kit::Panel(list, name, At({0, 0}, {kWidth, height}), kSurface, kPanelRadius).view;
}

// The signature or finisher slot: its heading and hint, the slot view with
// its card (the screen's slot field), what shows without a card, and the
// button that opens the selector for it.
struct Special {
  // Shown in turn with noCardText, since the two share one place.
  View& slotView;
  View& noCardText;
  Kit::ButtonHandle change;
};
Special SpecialSlot(View& row, const std::string& name, float x, const std::string& heading, const std::string& hint,
                    const std::string& noCard, const std::string& slotName, const std::string& noCardName,
                    const std::string& buttonName) {
  View& panel = Kit::Panel(row, name, At({0, 0}, {kSlotWidth, kSpecialHeight}, {x, 0}, {0, 0}), kSurface, kPanelRadius).view;
  Kit::Label(panel, "Heading", heading, Heading(kSmallSize, kGold), At({0, 0}, {kSlotWidth - 64, 48}, {32, 28}, {0, 0}));
  Kit::Label(panel, "Hint", hint, Caption(), At({0, 0}, {kSlotWidth - 64, 40}, {32, 80}, {0, 0}));

  // One rect serves both the slot and its no-card panel, so swapping them does not shift the
  // layout.
  RectTransform place = At({0.5f, 0}, {kSpecialCardWidth, kSpecialCardHeight}, {0, kSpecialCardTop}, {0.5f, 0});
  View& slotView = panel.CreateChild(slotName, place);
  // The returned component is not kept; it stays on slotView, the view the screen is given.
  CardItems::BuildAssignedSlot(slotView, kSpecialCardWidth);
  // The no-card panel is left active, so a slot reads as empty until the screen shows a card in
  // it.
  slotView.SetActive(false);

  Kit::ImageHandle none = Kit::Panel(panel, noCardName, place, kArena, kPanelRadius, kLine, kOutline);
  Kit::Picture(none, "Picture", "icons/cards", At({0.5f, 0}, {144, 144}, {0, 64}, {0.5f, 0}));
  TextStyle text = Style(kSmallSize, kMuted, true, HAlign::Center);
  Kit::Label(none, "Text", noCard, text, At({0.5f, 0}, {kSpecialCardWidth - 32, 120}, {0, 228}, {0.5f, 0}));

  Kit::ButtonHandle change = Kit::SecondaryButton(
      panel, buttonName, "Choose", At({0.5f, 1}, {kSlotWidth - 64, kButtonHeight}, {0, -32}, {0.5f, 1}));
  return {slotView, none.view, change};
}

// The selector: a sheet over the screen listing the collection, three cards
// to a row, with its title, close button and the no-finisher view.
void BuildSelector(View& root, MoveCardsComponent& screen) {
  Kit::ModalHandle modal = Kit::ModalFrame(root, "allCardsModal", "", {1040, 1840});
  // A reference to the modal's own text: the modal is built with an empty title, and the screen
  // sets it for each use of the selector.
  Text& title = modal.title.text;
  title.style = Style(kBodySize, kGold, true);
  // Has to come after the style is assigned, as that replaces the whole style, alignment included.
  title.style.valign = VAlign::Middle;
  modal.close.view.SetName("hideAllCardSelector");
  Kit::OnTap(modal.close, screen, [&screen] { screen.hideAllCardSelector(); });

  View& body = modal.body;
  Kit::ScrollListHandle list =
      Kit::ScrollGrid(body, "allCardList", RectTransform::Fill(), CardItems::kSelectorCell, CardItems::kSelectorSpacing);
  View& none = Kit::EmptyState(body, "allNoFinishersFoundText", "icons/cards", "No finishers yet",
                               "Finisher cards come in the move-card packs of the store.");
  // Covers the same body as the list, so it stays off until the screen finds nothing to list.
  none.SetActive(false);
  modal.view.SetActive(false);
  screen.allCardsModal = modal.view;
  screen.allMovesModalTitle = title;
  // This field and the next hold the same content view, so the cells added through one are found
  // through the other.
  screen.allCardListContent = list.content;
  screen.allMovesTransform = list.content;
  screen.allNoFinishersFoundText = none;
}
}  // namespace

MoveCardsComponent& BuildMoveCardsScreen(View& root) {
  root.rect = RectTransform::Fill();
  MoveCardsComponent& screen = root.AddComponent<MoveCardsComponent>();
  root.AddComponent<API::MoveCard::GetWrestlerMoveCards::Request>();
  root.AddComponent<API::MoveCard::GetUserMoveCards::Request>();
  root.AddComponent<API::MoveCard::AssignMoveCard::Request>();
  root.AddComponent<API::MoveCard::RemoveMoveCard::Request>();
  root.AddComponent<API::MoveCard::SetSignature::Request>();
  root.AddComponent<API::MoveCard::SetFinisher::Request>();

  Kit::ScreenFrameHandle frame = Kit::ScreenFrame(root, "Frame", "Move Cards", true);
  frame.back->view.SetName("Destroy");
  Kit::OnTap(*frame.back, screen, [&screen] { screen.Destroy(); });

  Kit::ScrollListHandle page = Kit::ScrollList(frame.body, "Page", Inset(kMargin, kGap, kMargin, 0));
  // The page's inset already keeps the margins; padding on top of it would push the kWidth wide
  // sections out of line.
  page.layout.padding = 0;
  page.layout.spacing = kGap;

  // The wrestler.
  View& wrestler = Section(page.content, "Wrestler", 104 + Pieces::kStatBarsHeight + 40);
  TextStyle name = Heading(kHeadingSize, kText);
  screen.wrestlerName = Kit::Label(wrestler, "wrestlerName", "", name, At({0, 0}, {kWidth - 64, 64}, {32, 24}, {0, 0})).text;
  // The name ends at 88 (24 + 64), so the bars start 16 below it. The section's height counts on
  // the same 104, plus 40 of room under the bars.
  screen.wrestlerStatsView =
      Pieces::StatBars(wrestler, "wrestlerStatsView", At({0, 0}, {kWidth - 64, Pieces::kStatBarsHeight}, {32, 104}, {0, 0}));

  // Signature and finisher.
  View& specials = page.content.CreateChild("SpecialCards", At({0, 0}, {kWidth, kSpecialHeight}));
  Special signature = SpecialSlot(specials, "Signature", 0, "Signature", "+5 damage when played", "No signature card",
                                  "signatureCardView", "noSignatureText", "ChangeSignatureCard");
  // Offset by one slot and one gap, which puts its right edge at kWidth.
  Special finisher = SpecialSlot(specials, "Finisher", kSlotWidth + kGap, "Finisher", "Ends the match in style",
                                 "No finisher card", "finisherCardView", "noFinisherText", "ChangeFinisherCard");
  Kit::OnTap(signature.change, screen, [&screen] { screen.ChangeSignatureCard(); });
  Kit::OnTap(finisher.change, screen, [&screen] { screen.ChangeFinisherCard(); });
  screen.signatureCardView = signature.slotView;
  screen.noSignatureText = signature.noCardText;
  screen.finisherCardView = finisher.slotView;
  screen.noFinisherText = finisher.noCardText;

  // The deck: a grid of every slot, as tall as its rows.
  View& deckHead = page.content.CreateChild("DeckHeading", At({0, 0}, {kWidth, 120}));
  Kit::Label(deckHead, "Heading", "Deck", Heading(kHeadingSize, kText), At({0, 0}, {kWidth, 64}, {0, 16}, {0, 0}));
  // Reads the limit as it stands on the new component. The hint and the deck's height are both
  // fixed at this moment, so a limit changed later would alter neither.
  Kit::Label(deckHead, "Hint", "Up to " + std::to_string(screen.moveCardLimit) + " cards. Tap a free slot to add one.",
             Small(), At({0, 0}, {kWidth, 44}, {0, 80}, {0, 0}));
  // Used for the height only and not passed to the grid. Three 304 cells with two gaps of 36 need
  // 984 units, so wider cells could wrap sooner and outgrow the height.
  const int columns = 3;
  // Rounds up so that a part-filled row counts as a whole one: a limit of 10 gives 12 / 3 = 4
  // rows, and a limit of 9 gives 11 / 3 = 3.
  const int rows = (screen.moveCardLimit + columns - 1) / columns;
  // Four rows make 4 * 412 + 3 * 36 + 40 = 1796. With no rows the test keeps the gap count from
  // going to -1, which leaves just the 40 at the foot.
  const float deckHeight = rows * CardItems::kDeckCell.y + (rows > 0 ? rows - 1 : 0) * CardItems::kDeckSpacing + 40;
  View& deck = page.content.CreateChild("moveListContent", At({0, 0}, {kWidth, deckHeight}));
  auto& grid = deck.AddComponent<LayoutGroup>(LayoutKind::Grid, CardItems::kDeckSpacing);
  grid.cellSize = CardItems::kDeckCell;
  grid.padding = 0;
  screen.moveListContent = deck;

  // Goes on the root and comes last, so the modal lies over the frame and does not scroll with the
  // page.
  BuildSelector(root, screen);
  return screen;
}
