/*
 * Builds a title holder's figure and the row for one reign in a title's history. The row gives its
 * RenderChampionshipHistory the texts, the figure and the button to work with, all of them empty
 * or hidden at first. The figure builder serves both this row and the community screen.
 */
#include "scenes/community/community_pieces.h"

#include "avatar/render_wrestler_avatar.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/figure.h"
#include "screens/community/render_championship_history.h"

using namespace Theme;
using Kit::At;
using Kit::Strip;

Ref<View> ChampionFigure(View& parent, std::string name, const RectTransform& rect, int champion) {
  Ref<RenderWrestlerAvatar> figure = Pieces::Figure(parent, std::move(name), rect);
  // No figure gives an empty Ref, so callers must allow for one.
  if (!figure) return {};
  figure->isChampion = champion;
  View& view = figure->GetView();
  view.SetActive(false);
  return view;
}

namespace {
constexpr float kRowHeight = 264, kFigureW = 160, kFigureH = 240;
constexpr float kTextX = kGap + kFigureW + kGap;
constexpr float kWatchW = 220, kWatchH = kTouch;

// A caption ("WON") and its value on one line of the text column.
Ref<Text> InfoLine(View& root, const char* caption, const char* field, float top) {
  TextStyle c = Heading(kCaptionSize, kMuted);
  Kit::Label(root, std::string(caption), caption, c, Strip(top, 44, kTextX, 0));
  TextStyle v = Style(kSmallSize, kText, true);
  v.wrap = false;
  // The value starts 200 right of its caption and stops a gap short of the Watch button, whose
  // room is kept even while the button is hidden.
  return Kit::Label(root, field, "", v, Strip(top, 44, kTextX + 200, kGap + kWatchW + kGap)).text;
}
}  // namespace

RenderChampionshipHistory& BuildChampionHistoryRow(View& root, int champion) {
  root.rect = At({0, 0}, {0, kRowHeight});
  Image& panel = root.AddComponent<Image>(kRaised);
  panel.cornerRadius = kPanelRadius;
  RenderChampionshipHistory& row = root.AddComponent<RenderChampionshipHistory>();

  View& spot = Kit::Panel(root, "Spot", At({0, 0.5f}, {kFigureW, kFigureH}, {kGap, 0}, {0, 0.5f}), kSurface, 16).view;
  row.championAvatar = ChampionFigure(spot, "championAvatar", RectTransform::Fill(), champion);
  TextStyle name = Style(kBodySize, kText, true);
  name.wrap = false;
  row.wrestlerName = Kit::Label(root, "wrestlerName", "", name, Strip(24, 56, kTextX, kGap)).text;
  row.startDateText = InfoLine(root, "Won", "startDateText", 96);
  row.endDateText = InfoLine(root, "Until", "endDateText", 148);
  row.defenseTotalText = InfoLine(root, "Defenses", "defenseTotalText", 200);

  Kit::ButtonHandle watch =
      Kit::PrimaryButton(root, "matchBtn", "Watch", At({1, 1}, {kWatchW, kWatchH}, {-kGap, -kGap}, {1, 1}));
  watch.label.text.style.size = kSmallSize;
  Kit::OnTap(watch, row, [&row] { row.CallMatchViewer(); });
  watch.view.SetActive(false);
  row.matchBtn = watch.view;
  return row;
}
