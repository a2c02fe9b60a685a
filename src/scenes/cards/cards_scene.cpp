// The cards area's bindings: a wrestler's deck screen and the collection
// screen, the items their lists clone, the ring-gear chooser, the store tab
// with its gear packs, and which failures reach the shell. The collection's
// host button ("My Cards") sits on the store tab.
#include <memory>

#include "core/cant_afford_modal.h"
#include "core/error_modal.h"
#include "core/game_manager.h"
#include "core/openers/open_error_modal.h"
#include "core/openers/open_manage_cards_modal.h"
#include "platform/sequence.h"
#include "platform/view.h"
#include "scenes/cards/card_items.h"
#include "scenes/cards/change_gear_screen.h"
#include "scenes/cards/manage_cards_screen.h"
#include "scenes/cards/move_cards_screen.h"
#include "scenes/cards/my_cards_button.h"
#include "scenes/cards/store_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/list_bindings.h"
#include "scenes/screen_templates.h"
#include "scenes/shell/bind_failures.h"
#include "scenes/shell/shell.h"
#include "screens/cards/change_gear_component.h"
#include "screens/cards/manage_move_cards_component.h"
#include "screens/cards/move_cards_component.h"
#include "screens/cards/render_gear_packs.h"
#include "screens/cards/store_component.h"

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
Template GearPackRowTemplate() {
  return Template("GearPack", [](View& root) { BuildGearPackRow(root); });
}

// Whether the error pop-up or a cannot-afford pop-up is open.
bool FailurePopUpOpen() {
  GameManager* shell = GameManager::Instance();
  if (!shell) return false;
  if (shell->errorModal && shell->errorModal->modal && shell->errorModal->modal->ActiveInHierarchy()) return true;
  if (shell->Panel)
    for (View* child : shell->Panel->Children())
      if (child->GetComponent<CantAffordModal>()) return true;
  return false;
}
bool NoFailurePopUpOpen() { return !FailurePopUpOpen(); }

// A purchase that was refused or failed leaves the tabs hidden; they come
// back once whatever tells the player about it (the error or cannot-afford
// pop-up) has been closed, at once when only the loader speaks.
Sequence GiveTabsBackOncePopUpsClose() {
  co_await Until(NoFailurePopUpOpen);
  if (GameManager* shell = GameManager::Instance()) {
    shell->ShowTabs();
    shell->HideInboxSeason();
  }
}

// Which of the store's calls a failure belongs to: a purchase from the tap
// on a confirmation's buy button until the reveal it opens is tapped on
// (only a bought pack opens one), the store's load otherwise.
struct StoreCalls {
  bool purchase = false;
};

void BindStore(StoreScreen& s) {
  ::StoreComponent& screen = s.screen;
  auto calls = std::make_shared<StoreCalls>();
  for (Button* buy : s.purchaseTaps) Kit::OnTap(*buy, screen, [calls] { calls->purchase = true; });
  for (Button* step : s.revealTaps) Kit::OnTap(*step, screen, [calls] { calls->purchase = false; });

  BindServerFailure(screen.OnServerFailure, screen);
  BindCoinFailure(screen.OnCoinFailure, screen);
  // The load's refusal shows the server's message in the error pop-up; a
  // purchase's refusal is told by the loader or the cannot-afford pop-up.
  screen.OnLogicFailure.AddListener(screen, [calls](Ptr<HttpResponse> response) {
    if (calls->purchase) return;
    if (GameManager* shell = GameManager::Instance())
      if (auto* errors = shell->GetComponent<OpenErrorModal>()) errors->OpenWithResponse(response);
  });
  auto wayBack = [&screen, calls] {
    if (calls->purchase) screen.StartSequence(GiveTabsBackOncePopUpsClose());
  };
  screen.OnServerFailure.AddListener(screen, wayBack);
  screen.OnLogicFailure.AddListener(screen, [wayBack](Ptr<HttpResponse>) { wayBack(); });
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

Template ChangeGearComponent() {
  return Template("ChangeGearComponent", [](View& root) {
    ::ChangeGearComponent& screen = BuildChangeGearScreen(root);
    // Its refusals show in the loader.
    BindServerFailure(screen.OnServerFailure, screen);
  });
}

Template StoreComponent() {
  return Template("StoreComponent", [](View& root) {
    StoreScreen s = BuildStoreScreen(root);
    ::StoreComponent& screen = s.screen;
    RenderGearPacks& packs = s.gearPacks;
    packs.gearPackTemplate = GearPackRowTemplate();
    AnswerWithContent(packs);
    FeedList(screen.OnGetGearPacksSuccessful, packs);
    packs.OnGearPackPreviewEvent.AddListener(screen, [&screen](Ptr<Models::GearPack> p) { screen.PreviewGearPack(p); });
    packs.OnGearPackBuyEvent.AddListener(screen, [&screen](Ptr<Models::GearPack> p) { screen.CallGearPackCheck(p); });
    BindStore(s);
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
