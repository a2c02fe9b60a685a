#include "scenes/replay/match_screen.h"

#include <string>

#include "avatar/render_wrestler_avatar.h"
#include "platform/image.h"
#include "platform/layout_group.h"
#include "platform/render/tween_player.h"
#include "platform/text.h"
#include "platform/view.h"
#include "replay/render_match_screen.h"
#include "replay/render_show_image.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/figure.h"
#include "scenes/pieces/show_image.h"
#include "scenes/replay/ring_motion.h"

using namespace Theme;
using Kit::At;

namespace {
// The show's picture keeps the 16:9 of its artwork.
constexpr float kPictureWidth = 1080 - 2 * kMargin;
constexpr float kPictureHeight = kPictureWidth * 9 / 16;
constexpr float kPictureTop = 96;
constexpr float kTypeTop = kPictureTop + kPictureHeight + 40;
constexpr float kRuleTop = kTypeTop + 96;
// Figures stand in rows of up to three; a pair, drawn half as large again,
// still fits side by side in two neighbouring places.
constexpr float kFigureHeight = 328;
constexpr float kFigureWidth = kFigureHeight * Pieces::kFigureWidth / Pieces::kFigureHeight;
constexpr float kFigureGap = kFigureWidth * (RenderMatchScreen::kPairScale - 1);
constexpr float kLineupTop = kRuleTop + 170;
constexpr float kLineupHeight = 2 * kFigureHeight + kFigureGap;
constexpr float kNamesTop = kLineupTop + kLineupHeight / 2 + kFigureHeight * RenderMatchScreen::kPairScale / 2 + 16;
constexpr float kNameWidth = (kPictureWidth - kGap) / 2;
constexpr float kNameHeight = 104;
constexpr float kVsSize = 112;
constexpr const char* kStepIn = "stepIn";
// How far out a pair's figures stand once drawn larger, and the pivot that
// puts them there: a figure scaled by s about pivot p moves by w (s - 1)(1/2 - p).
constexpr float kPairSpread = 84;
constexpr float kPairPivot = 0.5f + kPairSpread / (kFigureWidth * (RenderMatchScreen::kPairScale - 1));

Ref<Text> NamePlate(View& screen, const char* name, float x) {
  Kit::ImageHandle plate = Kit::Panel(screen, name, At({0.5f, 0}, {kNameWidth, kNameHeight}, {x, kNamesTop}, {0.5f, 0}),
                                      kSurface, kPanelRadius, kGold, kOutline);
  // Names keep their own case: a long one still fits the plate.
  TextStyle style = Style(kBodySize, kText, true, HAlign::Center);
  Text& text = plate.view.AddComponent<Text>("", style);
  plate.view.SetActive(false);
  return text;
}
}  // namespace

namespace MatchViewerScreens {

RenderMatchScreen& BuildMatchScreen(View& viewer) {
  View& screen = viewer.CreateChild("matchScreen", RectTransform::Fill());
  RenderMatchScreen& render = screen.AddComponent<RenderMatchScreen>();
  Kit::Picture(screen, "Backdrop", "overlays/match_screen", RectTransform::Fill()).image.preserveAspect = false;

  // The show's poster in a gold-edged frame.
  Kit::ImageHandle frame = Kit::Panel(screen, "showFrame",
                                      At({0.5f, 0}, {kPictureWidth + 16, kPictureHeight + 16}, {0, kPictureTop - 8}, {0.5f, 0}),
                                      kSurface, kModalRadius, kGold, kOutline);
  render.renderShowImage = Pieces::ShowImage(frame, "renderShowImage", RectTransform::Fill(8));

  render.matchTypeText = Kit::Label(screen, "matchTypeText", "", Title(),
                                    At({0.5f, 0}, {kPictureWidth, 88}, {0, kTypeTop}, {0.5f, 0}))
                             .text;
  render.matchTypeText->style.align = HAlign::Center;
  render.winConditionText =
      Kit::Label(screen, "winConditionText", "", Style(kBodySize, kMuted, false, HAlign::Center),
                 At({0.5f, 0}, {kPictureWidth - 48, 150}, {0, kRuleTop}, {0.5f, 0}))
          .text;

  View& lineup = screen.CreateChild("avatars", At({0.5f, 0}, {kPictureWidth, kLineupHeight}, {0, kLineupTop}, {0.5f, 0}));
  LayoutGroup& rows = lineup.AddComponent<LayoutGroup>(LayoutKind::Grid, kFigureGap);
  rows.cellSize = {kFigureWidth, kFigureHeight};
  rows.centerRows = true;
  for (size_t i = 0; i < RenderMatchScreen::kMostFigures; ++i) {
    Ref<RenderWrestlerAvatar> figure =
        Pieces::Figure(lineup, "Avatar" + std::to_string(i + 1), At({0.5f, 0.5f}, {kFigureWidth, kFigureHeight}));
    View& slot = figure->GetView();
    // When a pair is drawn larger, the two grow outward from the pair's
    // middle (each from a point beyond its outer edge), leaving room for VS.
    if (i < 2) slot.rect.pivot = {i == 0 ? kPairPivot : 1 - kPairPivot, 0.5f};
    // Each figure steps in as the screen shows it.
    if (auto* tweens = slot.GetComponent<TweenPlayer>()) tweens->Add(kStepIn, {TweenKind::DropIn, kTweenSeconds});
    slot.AddComponent<PlayWhenShown>(kStepIn);
    slot.SetActive(false);
    render.avatars.push_back(slot);
  }

  // A pair is named under its figures, with "VS" between the two figures
  // (it comes and goes with the first name).
  const float nameX = (kFigureWidth + kFigureGap) / 2 + kPairSpread;
  render.wrestlerName1 = NamePlate(screen, "wrestlerName1", -nameX);
  render.wrestlerName2 = NamePlate(screen, "wrestlerName2", nameX);
  const float vsAbove = kNamesTop - (kLineupTop + kLineupHeight / 2);
  Kit::BadgeHandle vs = Kit::Badge(render.wrestlerName1->GetView(), "VS", "VS", kAccent,
                                   At({1, 0}, {kVsSize, kVsSize}, {nameX - kNameWidth / 2, -vsAbove}, {0.5f, 0.5f}));
  vs.text.text.style = Heading(kBodySize, kText, HAlign::Center);

  Kit::ButtonHandle skip = Kit::SecondaryButton(screen, "SkipMatchScreen", "Skip",
                                                At({0.5f, 1}, {420, kButtonHeight}, {0, -kMargin}, {0.5f, 1}));
  Kit::OnTap(skip, render, [&render] { render.SkipMatchScreen(); });
  screen.SetActive(false);
  return render;
}

}  // namespace MatchViewerScreens
