/*
 * Lays out the hire screen and routes its taps to HireWrestlerComponent. The confirmation dialog
 * is built hidden and handed over through confirmModal and confirmModalText, and its buttons lead
 * either to AttemptHireWrestler or to CancelHire. The returned pair lets the caller supply the row
 * template and connect the offers to the list.
 */
#include "scenes/roster/hire_screen.h"

#include "api/wrestler.h"
#include "platform/layout.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/shell/coin_pill.h"
#include "screens/roster/hire_wrestler_component.h"
#include "screens/roster/render_wrestler_offers.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

HireScreen BuildHireScreen(View& root) {
  root.rect = RectTransform::Fill();
  HireWrestlerComponent& screen = root.AddComponent<HireWrestlerComponent>();
  root.AddComponent<API::Wrestler::GetWrestlerOffers::Request>();
  root.AddComponent<API::Wrestler::HireWrestler::Request>();

  Kit::ScreenFrameHandle frame = Kit::ScreenFrame(root, "Frame", "Hire", true);
  // As with the dialog's buttons below, the view is named after the method its tap calls.
  frame.back->view.SetName("Destroy");
  Kit::OnTap(*frame.back, screen, [&screen] { screen.Destroy(); });
  // The balance the offers are paid from; it drops as soon as a hire is made.
  CoinPill(frame.header, At({1, 0.5f}, {340, 96}, {-kMargin, 0}, {1, 0.5f}), screen);

  View& body = frame.body;
  Kit::Label(body, "Heading", "This week's offers", Heading(kHeadingSize, kText), At({0, 0}, {984, 64}, {kMargin, 32}, {0, 0}));
  Kit::Label(body, "Hint", "New wrestlers are offered every game week. Tap one to make your offer.", Small(),
             At({0, 0}, {984, 88}, {kMargin, 100}, {0, 0}));
  // The top inset of 212 clears the hint, which ends at 100 + 88 = 188, by 24.
  Kit::ScrollListHandle scroll = Kit::ScrollList(body, "RenderWrestlerOffers", Inset(kMargin, 212, kMargin, 0));
  RenderWrestlerOffers& list = scroll.view.AddComponent<RenderWrestlerOffers>();
  // The rows' container: the row of a hired wrestler is later found among its children.
  list.scrollListContent = scroll.content;

  // The message is built empty; the screen reaches it through confirmModalText.
  Kit::ConfirmHandle confirm = Kit::ConfirmDialog(root, "confirmModal", "Make an offer", "", "Hire", "Cancel");
  confirm.confirm.view.SetName("AttemptHireWrestler");
  confirm.cancel.view.SetName("CancelHire");
  Kit::OnTap(confirm.confirm, screen, [&screen] { screen.AttemptHireWrestler(); });
  Kit::OnTap(confirm.cancel, screen, [&screen] { screen.CancelHire(); });
  Kit::OnTap(confirm.close, screen, [&screen] { screen.CancelHire(); });
  confirm.view.SetActive(false);
  screen.confirmModal = confirm.view;
  screen.confirmModalText = confirm.message.text;
  return {screen, list};
}
