// The cards area's bindings: a wrestler's deck screen and the collection
// screen, the items their lists clone, and which failures reach the shell.
// The collection's host button ("My Cards") is placed by the store's frame.
#include "core/openers/open_manage_cards_modal.h"
#include "platform/view.h"
#include "scenes/cards/card_items.h"
#include "scenes/cards/manage_cards_screen.h"
#include "scenes/cards/move_cards_screen.h"
#include "scenes/cards/my_cards_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/bind_failures.h"
#include "scenes/shell/shell.h"
#include "screens/cards/manage_move_cards_component.h"
#include "screens/cards/move_cards_component.h"

namespace {
Template DeckSlotTemplate() {
  return Template("AssignedMoveCard", [](View& root) {
    root.rect = Kit::At({0, 0}, CardItems::kDeckCell);
    CardItems::BuildAssignedSlot(root, CardItems::kDeckCardWidth);
  });
}
Template SelectorEntryTemplate() {
  return Template("AllMoveCard", [](View& root) {
    root.rect = Kit::At({0, 0}, CardItems::kSelectorCell);
    CardItems::BuildSelectorEntry(root);
  });
}
Template CollectionItemTemplate() {
  return Template("ManageMoveCard", [](View& root) {
    root.rect = Kit::At({0, 0}, CardItems::kCollectionCell);
    CardItems::BuildCollectionItem(root);
  });
}
}  // namespace

namespace Templates {
Template MoveCardsComponent() {
  return Template("MoveCardsComponent", [](View& root) {
    ::MoveCardsComponent& screen = BuildMoveCardsScreen(root);
    screen.assignedMoveCardTemplate = DeckSlotTemplate();
    screen.allMoveCardTemplate = SelectorEntryTemplate();
    BindServerFailure(screen.OnServerFailure, screen);
  });
}

Template ManageMoveCardsComponent() {
  return Template("ManageMoveCardsComponent", [](View& root) {
    ::ManageMoveCardsComponent& screen = BuildManageCardsScreen(root);
    screen.moveCardTemplate = CollectionItemTemplate();
    BindServerFailure(screen.OnServerFailure, screen);
    BindCoinFailure(screen.OnCoinFailure, screen);
  });
}
}  // namespace Templates

Kit::ButtonHandle MyCardsButton(View& parent, const RectTransform& rect) {
  OpenManageCardsModal& opener = AddShellPanelOpener<OpenManageCardsModal>(parent);
  opener.manageCardsModal = Templates::ManageMoveCardsComponent();
  Kit::ButtonHandle button = Kit::PrimaryButton(parent, "OpenManageCardsModal", "My Cards", rect);
  Kit::OnTap(button, opener, [&opener] { opener.Open(); });
  return button;
}

View& MyCardsPanel(View& body) {
  using namespace Theme;
  const float width = 1080 - 2 * kMargin;
  Kit::ImageHandle panel = Kit::Panel(body, "MyCards", Kit::At({0, 0}, {width, 440}, {kMargin, kMargin}, {0, 0}), kSurface,
                                      kPanelRadius);
  Kit::Picture(panel, "Picture", "icons/cards", Kit::At({0, 0}, {160, 160}, {40, 40}, {0, 0}));
  Kit::Label(panel, "Heading", "Your move cards", Heading(kHeadingSize, kText), Kit::At({0, 0}, {width - 264, 64}, {224, 48}, {0, 0}));
  Kit::Label(panel, "Hint", "See every card you own, and merge two copies of a move into a stronger card.", Small(),
             Kit::At({0, 0}, {width - 264, 96}, {224, 120}, {0, 0}));
  MyCardsButton(panel, Kit::At({0.5f, 1}, {width - 80, kButtonHeight}, {0, -40}, {0.5f, 1}));
  return panel.view;
}
