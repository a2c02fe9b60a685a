/*
 * Builds the collection screen on a given root: a toolbar, a warning line, a card grid and a merge
 * bar in the frame's body, then three pop-ups on the root itself, where they cover the header too.
 * Each view whose state changes is stored in a field of the component, which shows and hides them
 * from then on. The starting state is set here: the view-mode toolbar and the grid are on, while
 * the warning, empty view, merge bar and pop-ups are off. Sibling order matters, as later views
 * lie over earlier ones.
 */
#include "scenes/cards/manage_cards_screen.h"

#include <string>

#include "api/movecard.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout_group.h"
#include "platform/text.h"
#include "platform/view.h"
#include "replay/render_move_card.h"
#include "scenes/cards/card_items.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/move_card.h"
#include "scenes/shell/coin_pill.h"
#include "screens/cards/manage_move_cards_component.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
constexpr float kWidth = 1080 - 2 * kMargin;
constexpr float kToolbarTop = 24, kToolbarHeight = 120;
// The top edges build on one another: the toolbar ends at 144, the warning starts at 160 and the
// list at 224. Changing the toolbar's height moves both.
constexpr float kWarningTop = kToolbarTop + kToolbarHeight + 16;
constexpr float kListTop = kWarningTop + 64;
// The list's end padding counts on this height too: the bar, the gap below it and one more gap, so
// the last row stops short of the bar's top edge.
constexpr float kHelperHeight = 208;
constexpr float kBigCardWidth = 720;

// One mode's toolbar: its hint on the left and the button to the other mode.
View& ModeBar(View& body, const std::string& name, const std::string& hint, Kit::ButtonHandle (*make)(View&, std::string, std::string, const RectTransform&),
              const std::string& buttonName, const std::string& label, ManageMoveCardsComponent& screen,
              const char* toMode) {
  // Both modes' bars get this same place, so one of them has to be hidden at any time.
  View& bar = body.CreateChild(name, At({0, 0}, {kWidth, kToolbarHeight}, {kMargin, kToolbarTop}, {0, 0}));
  TextStyle h = Small();
  h.valign = VAlign::Middle;
  const float buttonWidth = 340;
  // The hint gives up the button's width and one gap, so a long text cannot run under the button.
  Kit::Label(bar, "Hint", hint, h, At({0, 0}, {kWidth - buttonWidth - kGap, kToolbarHeight}));
  Kit::ButtonHandle button = make(bar, buttonName, label, At({1, 0}, {buttonWidth, kToolbarHeight}, {0, 0}, {1, 0}));
  // The handler copies the pointer and not the characters, so toMode must point to text that lasts
  // as long as the button, such as a constant of the component.
  Kit::OnTap(button, screen, [&screen, toMode] { screen.SetMode(toMode); });
  return bar;
}

// A pop-up showing one card large over the dimmed screen: its heading, the
// card, and the button that closes it.
struct CardPopUp {
  // A reference to a view in the root's tree; the struct itself only carries the results back to
  // the builder.
  View& wrap;
  // Can be empty, so test it before use.
  Ref<RenderMoveCard> card;
  Kit::ButtonHandle close;
};
CardPopUp CardPopUpOf(View& root, const std::string& name, const std::string& heading, const std::string& closeName,
                      const std::string& closeLabel, const std::string& cardName) {
  View& wrap = root.CreateChild(name, RectTransform::Fill());
  // Taking the taps on the dim keeps them from reaching the screen beneath while the pop-up is
  // open.
  Kit::Panel(wrap, "Dim", RectTransform::Fill(), kDim).image.raycastTarget = true;
  const float cardHeight = kBigCardWidth * Pieces::kMoveCardHeight / Pieces::kMoveCardWidth;
  const float headingHeight = 88 + kMargin;
  // Centres the stack of heading, card, margin and button by halving what they leave of a 1920
  // tall canvas. The places below all count from this top edge, so a part that grows must be added
  // to this sum as well.
  const float top = (1920 - (headingHeight + cardHeight + kMargin + kButtonHeight)) / 2;
  Kit::Label(wrap, "Heading", heading, Heading(kTitleSize, kGold, HAlign::Center), At({0.5f, 0}, {kWidth, 88}, {0, top}, {0.5f, 0}));
  Ref<RenderMoveCard> card =
      Pieces::ScaledMoveCard(wrap, cardName, At({0.5f, 0}, {0, 0}, {0, top + headingHeight}, {0.5f, 0}), kBigCardWidth);
  Kit::ButtonHandle close = Kit::PrimaryButton(
      wrap, closeName, closeLabel,
      At({0.5f, 0}, {480, kButtonHeight}, {0, top + headingHeight + cardHeight + kMargin}, {0.5f, 0}));
  wrap.SetActive(false);
  return {wrap, card, close};
}
}  // namespace

ManageMoveCardsComponent& BuildManageCardsScreen(View& root) {
  root.rect = RectTransform::Fill();
  ManageMoveCardsComponent& screen = root.AddComponent<ManageMoveCardsComponent>();
  root.AddComponent<API::MoveCard::GetUserMoveCards::Request>();
  root.AddComponent<API::MoveCard::MergeMoveCards::Request>();

  Kit::ScreenFrameHandle frame = Kit::ScreenFrame(root, "Frame", "My Cards", true);
  frame.back->view.SetName("Destroy");
  Kit::OnTap(*frame.back, screen, [&screen] { screen.Destroy(); });
  // Merging is paid for from this balance.
  CoinPill(frame.header, At({1, 0.5f}, {340, 96}, {-kMargin, 0}, {1, 0.5f}), screen);
  View& body = frame.body;

  // The mode buttons: each mode shows the way to the other.
  screen.mergeButtonOff = ModeBar(body, "mergeButtonOff", "Tap a card to see it up close.", Kit::SecondaryButton,
                                  "SetModeMerge", "Merge Cards", screen, ManageMoveCardsComponent::kMergeMode);
  // The fields are named after the state of merging, not after what the button does: mergeButtonOn
  // shows while merging is on, and its button leads back to the view mode.
  screen.mergeButtonOn = ModeBar(body, "mergeButtonOn", "Pick two copies of the same move to merge them.",
                                 Kit::PrimaryButton, "SetModeView", "Done", screen, ManageMoveCardsComponent::kViewMode);
  // Matches a start in view mode; without this the two bars would overlap from the first frame.
  screen.mergeButtonOn->SetActive(false);
  TextStyle warn = Small(kWarn);
  warn.wrap = false;
  View& warning = Kit::Label(body, "wrestlerMoveCardWarning", "Cards a wrestler is using cannot be merged.", warn,
                             At({0, 0}, {kWidth, 48}, {kMargin, kWarningTop}, {0, 0})).view;
  warning.SetActive(false);
  screen.wrestlerMoveCardWarning = warning;

  // The bottom inset is 0, so the grid runs to the foot of the body, behind the merge bar.
  Kit::ScrollListHandle list = Kit::ScrollGrid(body, "cardList", Inset(kMargin, kListTop, kMargin, 0),
                                               CardItems::kCollectionCell, CardItems::kCollectionSpacing);
  // The merge bar lies over the list's foot: the last row scrolls clear of it.
  list.layout.endPadding = kHelperHeight + 2 * kGap;
  // Both fields point to the one content view of the grid, so clearing or filling through either
  // changes the same list.
  screen.cardListContent = list.content;
  screen.movesTransform = list.content;

  // An empty collection: the way to the store, which lies under this screen.
  // It covers the mode buttons too: with no card there is nothing to view or merge.
  View& empty = Kit::EmptyState(body, "noCardsWrap", "icons/cards", "No move cards yet", "Packs in the store hold five cards");
  Kit::ImageHandle backdrop = Kit::Panel(empty, "Backdrop", RectTransform::Fill(), kArena);
  backdrop.image.raycastTarget = true;
  // The backdrop is made after the icon and texts of the empty view, so it has to be moved to the
  // front of the child order to lie behind them.
  backdrop.view.SetSiblingIndex(0);
  Kit::ButtonHandle buy = Kit::PrimaryButton(empty, "BuyAPack", "Buy a pack", At({0.5f, 0}, {520, kButtonHeight}, {0, 660}, {0.5f, 0}));
  // Closing this screen is all it takes to get to the store, so the handler opens nothing.
  Kit::OnTap(buy, screen, [&screen] { screen.Destroy(); });
  empty.SetActive(false);
  screen.noCardsWrap = empty;

  // The merge bar at the foot: why a pick was refused, or the price and the button.
  Kit::ImageHandle helper = Kit::Panel(body, "mergeHelper", At({0.5f, 1}, {kWidth, kHelperHeight}, {0, -kGap}, {0.5f, 1}),
                                       kRaised, kPanelRadius, kLine, kOutline);
  // Without this, a tap on the bar's bare surface could pass through to a card scrolled behind it.
  helper.image.raycastTarget = true;
  // A slim accent strip: 160 tall in the 208 bar, so 24 stays free above and below, with a radius
  // of half its width for round ends.
  Kit::Panel(helper, "Edge", At({0, 0.5f}, {14, kHelperHeight - 48}, {20, 0}, {0, 0.5f}), kAccent, 7);
  TextStyle helpText = Body();
  helpText.valign = VAlign::Middle;
  // This text and the cost block start at the same left and top inset, so they take turns. The
  // text may use the full width, which includes the Merge button's place.
  screen.mergeHelperText = Kit::Label(helper, "mergeHelperText", "Only two copies of the same move can be merged.",
                                      helpText, Inset(64, 24, kMargin, 24)).view;
  // The right inset keeps clear of the button: its 300 width, its margin and 40 units between
  // them.
  View& cost = helper.view.CreateChild("mergeCostText", Inset(64, 24, 340 + kMargin, 24));
  Kit::Label(cost, "Label", "Merge cost", Heading(kSmallSize, kMuted), At({0, 0}, {400, 48}, {0, 12}, {0, 0}));
  Kit::Picture(cost, "Coins", "icons/coins", At({0, 0}, {72, 72}, {0, 76}, {0, 0}));
  TextStyle price = Number(kTitleSize, kGold);
  price.wrap = false;
  // The amount is literal text, and the screen is handed the whole cost block rather than this
  // label.
  Kit::Label(cost, "Price", "1,000", price, At({0, 0}, {300, 80}, {88, 72}, {0, 0}));
  screen.mergeCostText = cost;
  Kit::ButtonHandle merge = Kit::PrimaryButton(helper, "mergeBtn", "Merge", At({1, 0.5f}, {300, kButtonHeight}, {-kMargin, 0}, {1, 0.5f}));
  Kit::OnTap(merge, screen, [&screen] { screen.AttemptMergeMoveCards(); });
  screen.mergeBtn = merge.view;
  // Hiding the bar hides all its children at once, though each of them stays active in itself and
  // so reappears with it.
  helper.view.SetActive(false);
  screen.mergeHelper = helper.view;

  CardPopUp full = CardPopUpOf(root, "fullviewWrap", "Your card", "HideFullViewModal", "Close", "fullviewMoveCard");
  Kit::OnTap(full.close, screen, [&screen] { screen.HideFullViewModal(); });
  // The wrap is what opens and closes the pop-up, while the card is kept apart so that it can be
  // given new content.
  screen.fullviewWrap = full.wrap;
  screen.fullviewMoveCard = full.card;
  CardPopUp merged = CardPopUpOf(root, "newMergeviewWrap", "New card!", "HideNewMergeViewModal", "Great!", "newMergeviewMoveCard");
  Kit::OnTap(merged.close, screen, [&screen] { screen.HideNewMergeViewModal(); });
  screen.newMergeviewWrap = merged.wrap;
  screen.newMergeviewMoveCard = merged.card;
  // The merged card drops in as it is shown.
  if (merged.card) merged.card->shouldAnimate = true;

  // The tutorial, until the player has seen it once.
  Kit::ModalHandle tutorial = Kit::ModalFrame(root, "mergeTutorial", "Merging cards", {888, 900});
  Kit::Picture(tutorial.body, "Picture", "icons/cards", At({0.5f, 0}, {200, 200}, {0, 8}, {0.5f, 0}));
  TextStyle how = Body();
  how.align = HAlign::Center;
  Kit::Label(tutorial.body, "Text",
             "Two copies of the same move merge into one stronger card. Tap Merge Cards, pick both copies, then Merge.",
             how, At({0.5f, 0}, {888 - 2 * kMargin, 300}, {0, 232}, {0.5f, 0}));
  Kit::ButtonHandle gotIt = Kit::PrimaryButton(tutorial.body, "HideTutorial", "Got it",
                                               At({0.5f, 1}, {480, kButtonHeight}, {0, 0}, {0.5f, 1}));
  Kit::OnTap(gotIt, screen, [&screen] { screen.HideTutorial(); });
  // The close button does the same as "Got it", so either way out of the tutorial runs through
  // HideTutorial.
  Kit::OnTap(tutorial.close, screen, [&screen] { screen.HideTutorial(); });
  tutorial.view.SetActive(false);
  screen.mergeTutorial = tutorial.view;
  return screen;
}
