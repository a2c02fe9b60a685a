/*
 * Builds the stage on which entrants are presented and replays its entry motion on request.
 * BuildEntranceWay makes the hidden screen once, registers one tween on the figure and one on the
 * name plate under a shared name, and gives the render component its references. StepIn then finds
 * both views through that component and plays the tweens, so it has to be called after the screen
 * is shown.
 */
#include "scenes/replay/entrance_way.h"

#include "avatar/render_wrestler_avatar.h"
#include "platform/image.h"
#include "platform/render/tween_player.h"
#include "platform/text.h"
#include "platform/view.h"
#include "replay/render_entrance_way.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/figure.h"

using namespace Theme;
using Kit::At;

namespace {
// The entrant stands on the spotlit spot of the stage (its feet at 1320).
constexpr float kFigureHeight = 820;
// Keeps the figure's proportions when its height changes.
constexpr float kFigureWidth = kFigureHeight * Pieces::kFigureWidth / Pieces::kFigureHeight;
constexpr float kFigureTop = 1320 - kFigureHeight;
// With the feet at 1320, the top is 1320 - 820 = 500 and the plate starts at 500 + 820 + 24 =
// 1344, just below them.
constexpr float kPlateTop = kFigureTop + kFigureHeight + 24;
// The tweens are added and played by this one name, so both sides have to use it.
constexpr const char* kStepIn = "stepIn";
// The walk starts this far to the left of the entrant's place.
constexpr float kWalk = 640;
constexpr double kWalkSeconds = 0.35;

// A missing view or one without a TweenPlayer is skipped, and the entrant simply stands there
// without the motion.
void Play(View* view) {
  if (auto* tweens = view ? view->GetComponent<TweenPlayer>() : nullptr) tweens->Play(kStepIn);
}
}  // namespace

namespace MatchViewerScreens {

RenderEntranceWay& BuildEntranceWay(View& viewer) {
  View& screen = viewer.CreateChild("entranceWay", RectTransform::Fill());
  RenderEntranceWay& render = screen.AddComponent<RenderEntranceWay>();

  Kit::ImageHandle stage = Kit::Picture(screen, "Stage", "overlays/entrance", RectTransform::Fill());
  // The backdrop is stretched to fill the screen, whatever its shape.
  stage.image.preserveAspect = false;
  Kit::Label(screen, "Caption", "Now entering", Heading(kHeadingSize, kGold, HAlign::Center),
             At({0.5f, 0}, {1080 - 2 * kMargin, 72}, {0, 104}, {0.5f, 0}));

  Ref<RenderWrestlerAvatar> figure =
      Pieces::Figure(screen, "avatarGO", At({0.5f, 0}, {kFigureWidth, kFigureHeight}, {0, kFigureTop}, {0.5f, 0}));
  // The slide is added to a player the figure already has; the name plate below gets a new one.
  if (auto* tweens = figure->GetView().GetComponent<TweenPlayer>())
    tweens->Add(kStepIn, {TweenKind::SlideIn, kWalkSeconds, kWalk});
  render.avatar = figure;
  render.avatarGO = figure->GetView();

  Kit::ImageHandle plate = Kit::Panel(screen, "namePlate", At({0.5f, 0}, {900, 150}, {0, kPlateTop}, {0.5f, 0}),
                                      kSurface, kModalRadius, kGold, kOutline);
  plate.view.AddComponent<TweenPlayer>().Add(kStepIn, {TweenKind::DropIn, kTweenSeconds});
  render.wrestlerName =
      Kit::Label(plate, "wrestlerName", "", Heading(kTitleSize, kText, HAlign::Center), Kit::Inset(24, 0, 24, 0)).text;

  Kit::ButtonHandle skip = Kit::SecondaryButton(screen, "SkipEntrance", "Skip",
                                                At({0.5f, 1}, {420, kButtonHeight}, {0, -kMargin}, {0.5f, 1}));
  Kit::OnTap(skip, render, [&render] { render.SkipEntrance(); });
  screen.SetActive(false);
  return render;
}

void StepIn(RenderEntranceWay& entrance) {
  // Does nothing while the entrance, or a view above it, is hidden.
  if (!entrance.GetView().ActiveInHierarchy()) return;
  Play(entrance.avatarGO.Get());
  // The tween sits on the plate, the direct parent of the name's text. Putting another view
  // between them would stop the plate from dropping in.
  Play(entrance.wrestlerName ? entrance.wrestlerName->GetView().Parent() : nullptr);
}

}  // namespace MatchViewerScreens
