/*
 * Builds the ring-gear screen on a given root and returns its component, wired but without data.
 * The labels start empty and the figure hidden; the component gets references to them so it can
 * fill them in later. The back button, the arrows and the save button each call one of its
 * methods. Nothing is requested here: the two request components are merely added beside the
 * screen on the root.
 */
#include "scenes/cards/change_gear_screen.h"

#include "api/gear.h"
#include "avatar/render_wrestler_avatar.h"
#include "platform/layout.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/figure.h"
#include "screens/cards/change_gear_component.h"

using namespace Theme;
using Kit::At;

namespace {
constexpr float kContentWidth = kCanvasWidth - 2 * kMargin;
constexpr float kStageTop = 176, kSpot = 720;
// The arrows are pivoted at mid-height, so this is where their centres go: 176 + 360 = 536, level
// with the middle of the spotlight.
constexpr float kArrowTop = kStageTop + kSpot / 2;
}  // namespace

ChangeGearComponent& BuildChangeGearScreen(View& root) {
  root.rect = RectTransform::Fill();
  ChangeGearComponent& screen = root.AddComponent<ChangeGearComponent>();
  root.AddComponent<API::Gear::GetMyGear::Request>();
  root.AddComponent<API::Gear::UpdateWrestlerGear::Request>();

  Kit::ScreenFrameHandle frame = Kit::ScreenFrame(root, "Frame", "Ring Gear", true);
  frame.back->view.SetName("Destroy");
  // The handler holds the screen by reference, so the component must live as long as the button
  // can be tapped.
  Kit::OnTap(*frame.back, screen, [&screen] { screen.Destroy(); });
  View& body = frame.body;

  TextStyle name = Heading(kHeadingSize, kText, HAlign::Center);
  screen.wrestlerName = Kit::Label(body, "wrestlerName", "", name, At({0.5f, 0}, {kContentWidth, 64}, {0, 32}, {0.5f, 0})).text;
  TextStyle hint = Small();
  hint.align = HAlign::Center;
  Kit::Label(body, "Hint", "Try on the ring gear you own, then save your pick.", hint,
             At({0.5f, 0}, {kContentWidth, 48}, {0, 104}, {0.5f, 0}));

  // A radius of half the side turns the square panel into a disc.
  Kit::Panel(body, "Spot", At({0.5f, 0}, {kSpot, kSpot}, {0, kStageTop}, {0.5f, 0}), kRaised, kSpot / 2);
  // The figure is taller than the disc: it runs from 136 to 976, while the disc runs from 176 to
  // 896. If no figure comes back, wrestlerAvatarObj stays unset and the rest is built as usual.
  if (Ref<RenderWrestlerAvatar> figure = Pieces::Figure(body, "wrestlerAvatarObj", At({0.5f, 0}, {560, 840}, {0, kStageTop - 40}, {0.5f, 0}))) {
    figure->GetView().SetActive(false);
    screen.wrestlerAvatarObj = figure->GetView();
  }
  const Vec2 arrow = {144, 144};
  Kit::IconButtonHandle prev = Kit::IconButton(body, "PrevGear", "icons/back", At({0, 0}, arrow, {kMargin, kArrowTop}, {0, 0.5f}));
  Kit::IconButtonHandle next = Kit::IconButton(body, "NextGear", "icons/forward", At({1, 0}, arrow, {-kMargin, kArrowTop}, {1, 0.5f}));
  Kit::OnTap(prev, screen, [&screen] { screen.PrevGear(); });
  Kit::OnTap(next, screen, [&screen] { screen.NextGear(); });
  // The screen keeps the arrows' views, so it can show or hide them apart from their tap handlers.
  screen.prevGearBtn = prev.view;
  screen.nextGearBtn = next.view;

  Kit::ImageHandle about = Kit::Panel(body, "About", At({0.5f, 0}, {kContentWidth, 200}, {0, kStageTop + 1000}, {0.5f, 0}), kSurface,
                                      kPanelRadius, kLine, kOutline);
  TextStyle description = Body();
  description.align = HAlign::Center;
  description.valign = VAlign::Middle;
  // Left empty here, with the text component kept for the piece's description.
  screen.gearHint = Kit::Label(about, "gearHint", "", description, Kit::Inset(kMargin, 16, kMargin, 16)).text;

  Kit::ButtonHandle save = Kit::PrimaryButton(body, "AttemptUpdateWrestlerGear", "Save Ring Gear",
                                              At({0.5f, 1}, {kContentWidth, kButtonHeight}, {0, -kMargin}, {0.5f, 1}));
  Kit::OnTap(save, screen, [&screen] { screen.AttemptUpdateWrestlerGear(); });
  return screen;
}
