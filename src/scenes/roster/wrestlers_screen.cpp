/*
 * Builds the roster tab's view tree under a given root and wires it to its components. The root
 * carries the screen component, the list request and the two openers, which are added before any
 * button because the tap handlers capture them by reference. Views that the components must reach
 * are stored in their fields as each is built. The tree starts out laid out for the active list,
 * with the search, the empty views and the beta notice switched off.
 */
#include "scenes/roster/wrestlers_screen.h"

#include <string>

#include "api/wrestler.h"
#include "core/openers/open_cut_a_promo_modal.h"
#include "core/openers/open_hire_wrestler_component.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/text.h"
#include "platform/text_input.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/shell/shell.h"
#include "screens/roster/render_my_wrestlers.h"
#include "screens/roster/wrestlers_component.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;

namespace {
constexpr float kToolbarTop = 24, kToolbarHeight = kTouch + 16;  // the toggle's halves are full touch targets
constexpr float kInfoTop = kToolbarTop + kToolbarHeight + kGap;  // the count, or the search
constexpr float kListTop = kInfoTop + kTouch + 64;
constexpr float kToggleWidth = 200;

// One half of the list toggle: a plain button whose selected marker (an
// accent pill, the screen's activeBtn or retiredBtn) sits behind its label.
Ref<View> ToggleHalf(View& toggle, const std::string& name, const std::string& marker, const std::string& label,
                     float x, WrestlersComponent& screen, int retired) {
  View& button = toggle.CreateChild(name, At({0, 0}, {kToggleWidth, kToolbarHeight - 16}, {x, 8}, {0, 0}));
  // The fill has zero alpha: it is there to receive taps across the whole half, while the marker
  // and the label are what shows.
  button.AddComponent<Image>(Color{0, 0, 0, 0}).raycastTarget = true;
  Button& tap = button.AddComponent<Button>();
  // The radius is 8 smaller than the toggle panel's, equal to the gap between the two, so their
  // rounded corners run parallel.
  View& selected = Kit::Panel(button, marker, RectTransform::Fill(), kAccent, kButtonRadius - 8).view;
  TextStyle s = Style(kSmallSize, kText, true, HAlign::Center);
  s.wrap = false;
  Kit::Label(button, "Label", label, s, RectTransform::Fill());
  Kit::OnTap(tap, screen, [&screen, retired] { screen.ToggleRetired(retired); });
  return selected;
}
}  // namespace

WrestlersScreen BuildWrestlersScreen(View& root) {
  root.rect = RectTransform::Fill();
  WrestlersComponent& screen = root.AddComponent<WrestlersComponent>();
  root.AddComponent<API::Wrestler::GetMyWrestlers::Request>();
  OpenHireWrestlerComponent& hire = AddShellPanelOpener<OpenHireWrestlerComponent>(root);
  OpenCutAPromoModal& promo = AddShellPanelOpener<OpenCutAPromoModal>(root);

  // The toolbar: the list toggle, then the two host buttons.
  View& toolbar = root.CreateChild("Toolbar", At({0, 0}, {kCanvasWidth - 2 * kMargin, kToolbarHeight}, {kMargin, kToolbarTop}, {0, 0}));
  View& toggle = Kit::Panel(toolbar, "Toggle", At({0, 0}, {2 * kToggleWidth + 16, kToolbarHeight}), kRaised, kButtonRadius, kLine, kOutline).view;
  // The halves meet without a gap: the left one spans 8 to 208 and the right one 208 to 408, which
  // leaves 8 at the end of the 416 wide panel. The last argument goes to ToggleRetired, 0 for
  // active and 1 for retired.
  screen.activeBtn = ToggleHalf(toggle, "ToggleActive", "activeBtn", "Active", 8, screen, 0);
  screen.retiredBtn = ToggleHalf(toggle, "ToggleRetired", "retiredBtn", "Retired", 8 + kToggleWidth, screen, 1);
  const float promoX = 2 * kToggleWidth + 16 + kGap, hireWidth = 236;
  // Takes the width left between the toggle and the Hire button: promoX is 416 + kGap, and promoX
  // + promoWidth + kGap + 236 adds up to the toolbar's width. A change to hireWidth is absorbed
  // here.
  const float promoWidth = kCanvasWidth - 2 * kMargin - promoX - kGap - hireWidth;
  Kit::ButtonHandle promoButton = Kit::SecondaryButton(toolbar, "OpenCutAPromoModal", "Cut a Promo",
                                                       At({0, 0}, {promoWidth, kToolbarHeight}, {promoX, 0}, {0, 0}));
  Kit::ButtonHandle hireButton = Kit::PrimaryButton(toolbar, "OpenHireWrestlerComponent", "Hire",
                                                    At({1, 0}, {hireWidth, kToolbarHeight}, {0, 0}, {1, 0}));
  promoButton.label.text.style.size = kSmallSize;
  hireButton.label.text.style.size = kSmallSize;
  Kit::OnTap(promoButton, promo, [&promo] { promo.Open(); });
  Kit::OnTap(hireButton, hire, [&hire] { hire.Open(); });

  // The active list shows its count where the retired list has its search.
  View& count = root.CreateChild("wrestlersCountText", At({0, 0}, {kCanvasWidth - 2 * kMargin, 120}, {kMargin, kInfoTop}, {0, 0}));
  Kit::Label(count, "Label", "Roster", Heading(kSmallSize, kMuted), At({0, 0}, {300, 48}, {0, 8}, {0, 0}));
  TextStyle number = Number(kTitleSize, kGold);
  number.wrap = false;
  Kit::LabelHandle countText = Kit::Label(count, "Count", "0/10", number, At({0, 0}, {300, 72}, {0, 48}, {0, 0}));
  // The screen's field takes the whole count block with its heading, while the list's field of the
  // same name, set further down, takes just the number's text.
  screen.wrestlersCountText = count;

  View& search = root.CreateChild("searchWrap", At({0, 0}, {kCanvasWidth - 2 * kMargin, 176}, {kMargin, kInfoTop}, {0, 0}));
  const float searchWidth = 260;
  Kit::InputFieldHandle field = Kit::InputField(search, "searchText", "Search retired wrestlers",
                                                At({0, 0}, {kCanvasWidth - 2 * kMargin - kGap - searchWidth, kTouch}), 40);
  field.input.style = Body();
  screen.searchText = field.input;
  Kit::ButtonHandle find = Kit::SecondaryButton(search, "SearchKeyword", "Search", At({1, 0}, {searchWidth, kTouch}, {0, 0}, {1, 0}));
  Kit::OnTap(find, screen, [&screen] { screen.SearchKeyword(); });
  // Submitting from the keyboard runs the same search as the button. The submitted string is
  // dropped because SearchKeyword takes no argument; the screen holds the input itself in
  // searchText.
  field.input.onSubmit.AddListener(screen, [&screen](std::string) { screen.SearchKeyword(); });
  TextStyle help = Small(kWarn);
  View& searchHelp = Kit::Label(search, "showSearchHelp", "Type at least 4 letters of a name.", help,
                                At({0, 0}, {kCanvasWidth - 2 * kMargin, 48}, {8, 128}, {0, 0})).view;
  searchHelp.SetActive(false);
  screen.showSearchHelp = searchHelp;
  // Starts hidden because it shares its position with the count, which is left active.
  search.SetActive(false);
  screen.searchWrap = search;

  // The list, and the empty views over the same place.
  Kit::ScrollListHandle scroll = Kit::ScrollList(root, "RenderMyWrestlers", Inset(kMargin, kListTop, kMargin, 0));
  scroll.layout.padding = 0;
  RenderMyWrestlers& list = scroll.view.AddComponent<RenderMyWrestlers>();
  list.scrollListContent = scroll.content;
  list.wrestlersCountText = countText.text;

  // The empty state has two levels: the list holds this wrapper, and the screen holds the two
  // views inside it. One of those views is seen only while both it and the wrapper are active, so
  // the two components have to agree. The inset repeats the list's so that both cover the same
  // area.
  View& empty = root.CreateChild("noWrestlersWrap", Inset(kMargin, kListTop, kMargin, 0));
  View& noActive = Kit::EmptyState(empty, "noActiveWrap", "figures/vacant", "No wrestlers yet",
                             "Every great stable starts with one signing. This week's offers are waiting.");
  // Shares its opener and its view name with the toolbar's Hire button, so the name alone does not
  // tell the two apart.
  Kit::ButtonHandle first = Kit::PrimaryButton(noActive, "OpenHireWrestlerComponent", "Hire your first wrestler",
                                               At({0.5f, 0}, {640, kButtonHeight}, {0, 660}, {0.5f, 0}));
  Kit::OnTap(first, hire, [&hire] { hire.Open(); });
  View& noRetired = Kit::EmptyState(empty, "noRetiredWrap", "icons/trainer", "No retired wrestlers",
                              "Retire a wrestler from its profile");
  noRetired.SetActive(false);
  empty.SetActive(false);
  list.noWrestlersWrap = empty;
  screen.noActiveWrap = noActive;
  screen.noRetiredWrap = noRetired;

  // The beta notice, over the bottom of the list until it is closed.
  Kit::ImageHandle beta = Kit::Panel(root, "betaMessage", At({0.5f, 1}, {kCanvasWidth - 2 * kMargin, 232}, {0, -kGap}, {0.5f, 1}),
                                     kRaised, kPanelRadius, kLine, kOutline);
  // Lets the notice's body take taps, which would otherwise reach the rows underneath.
  beta.image.raycastTarget = true;
  Kit::Panel(beta, "Edge", At({0, 0.5f}, {14, 184}, {20, 0}, {0, 0.5f}), kAccent, 7);
  Kit::Badge(beta, "Badge", "Beta", kGold, At({0, 0}, {140, 52}, {56, 28}, {0, 0}));
  TextStyle note = Small(kText);
  note.valign = VAlign::Top;
  Kit::Label(beta, "Text", "Welcome to the Ringvale beta! Prices, rewards and matches may change while we tune the game.",
             note, Inset(56, 96, 140, 20));
  Kit::IconButtonHandle close = Kit::IconButton(beta, "CloseBetaMessage", "icons/close", At({1, 0}, {kTouch, kTouch}, {-20, 20}, {1, 0}));
  Kit::OnTap(close, screen, [&screen] { screen.CloseBetaMessage(); });
  beta.view.SetActive(false);
  screen.betaMessage = beta.view;

  // The struct owns nothing: its references point at components on the root and on the list's
  // view, so they are valid only while those views exist.
  return {screen, list, hire, promo};
}
