/*
 * Builds the wrestler card: the figure on the left, and name, type icon, popularity and stat bars
 * on the right, with a tap raising WrestlerSelectedEvent. BuildCard puts it together from Figure,
 * TypeIcon and StatBars; the last two also stand alone, each making a child view whose renderer
 * component gets its fields bound here. The card itself keeps refs to their views. No wrestler's
 * data is filled in: name and popularity start empty, bars at 0, icons and markers hidden.
 */
#include "scenes/pieces/wrestler_card.h"

#include "avatar/render_wrestler_avatar.h"
#include "avatar/render_wrestler_stats.h"
#include "avatar/render_wrestler_type.h"
#include "avatar/wrestler_card_component.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/template.h"
#include "platform/text.h"
#include "platform/view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/figure.h"
#include "scenes/pieces/place.h"

using namespace Theme;
using Kit::At;

namespace Pieces {
namespace {
using S = RenderWrestlerStats;

// One bar: its row, what it says, its colour and the fields it fills. The
// views are named after the fields.
struct StatRow {
  const char* name;
  const char* label;
  Color color;
  const char* textField;
  const char* barField;
  // Kept apart from `name` because the marker fields follow another pattern: the "Brawling" row
  // fills brawlerStatGood, not brawlingStatGood.
  const char* markerPrefix;
  // Member pointers let one loop in StatBars fill a different set of fields for each row.
  Ref<Text> S::*text;
  Ref<Image> S::*bar;
  Ref<View> S::*good;
  Ref<View> S::*warn;
  Ref<View> S::*full;
};
const StatRow kRows[] = {
    {"Technical", "Tech", kTechnical, "technicalText", "technicalBar", "technical", &S::technicalText, &S::technicalBar,
     &S::technicalStatGood, &S::technicalStatWarn, &S::technicalStatFull},
    {"Highflying", "Flying", kHighFlyer, "highflyingText", "highflyingBar", "highflying", &S::highflyingText,
     &S::highflyingBar, &S::highflyingStatGood, &S::highflyingStatWarn, &S::highflyingStatFull},
    {"Brawling", "Brawl", kBrawler, "brawlingText", "brawlingBar", "brawler", &S::brawlingText, &S::brawlingBar,
     &S::brawlerStatGood, &S::brawlerStatWarn, &S::brawlerStatFull},
    {"Powerhouse", "Power", kPowerhouse, "powerText", "powerBar", "powerhouse", &S::powerText, &S::powerBar,
     &S::powerhouseStatGood, &S::powerhouseStatWarn, &S::powerhouseStatFull},
};
constexpr float kRowHeight = kStatBarRowHeight, kRowGap = kStatBarRowGap, kMarker = 32;

// A marker dot: green while there is room to grow, orange near the ceiling,
// gold at it.
View& Marker(View& row, const std::string& name, Color color) {
  // A corner radius of half the side makes the square panel a circle.
  View& v = Kit::Panel(row, name, At({1, 0.5f}, {kMarker, kMarker}, {0, 0}, {1, 0.5f}), color, kMarker / 2);
  v.SetActive(false);
  return v;
}

void BuildCard(View& root) {
  root.rect = At({0.5f, 0}, {kCardWidth, kCardHeight}, {0, 0}, {0.5f, 0});
  auto& panel = root.AddComponent<Image>(kSurface);
  panel.cornerRadius = kPanelRadius;
  panel.outline = kLine;
  panel.outlineWidth = kOutline;
  panel.raycastTarget = true;
  Button& button = root.AddComponent<Button>();
  auto& card = root.AddComponent<WrestlerCardComponent>();
  // Capturing the card by reference works because button and card sit on the same view.
  Kit::OnTap(button, card, [&card] { card.WrestlerSelectedEvent(); });

  constexpr float kSpotW = 300, kSpotH = kCardHeight - 2 * kGap;
  Kit::Panel(root, "Spot", At({0, 0}, {kSpotW, kSpotH}, {kGap, kGap}, {0, 0}), kArena, kPanelRadius);
  // Two thirds of the height as width keeps the 400 x 600 canvas's aspect, and half the leftover
  // width centres the figure in the spot. With a spot 360 high it would be 240 wide, 30 in from
  // each side; above 450 it would be wider than the spot.
  Ref<RenderWrestlerAvatar> figure =
      Figure(root, "wrestlerAvatarView", At({0, 0}, {kSpotH * 2 / 3, kSpotH}, {kGap + (kSpotW - kSpotH * 2 / 3) / 2, kGap}, {0, 0}));
  if (figure) card.wrestlerAvatarView = figure->GetView();

  // The right column: x clears the spot and its gaps, and w stops kGap + 8 short of the card's
  // right edge, where the type icon and trainer badge also end.
  const float x = kGap + kSpotW + kGap + 8, w = kCardWidth - x - kGap - 8;
  // Names keep their own case: they are the wrestlers' own.
  TextStyle name = Style(kBodySize, kText, true);
  name.wrap = false;
  // The icon takes the last 88 of the column, so stopping 96 + kGap short leaves kGap + 8 between
  // name and icon.
  card.wrestleName = Kit::Label(root, "wrestleName", "", name, At({0, 0}, {w - 96 - kGap, 72}, {x, 28}, {0, 0})).text;
  RenderWrestlerType& type = TypeIcon(root, "wrestlerTypeView", At({1, 0}, {88, 88}, {-kGap - 8, 20}, {1, 0}));
  card.wrestlerTypeView = type.GetView();

  Kit::Label(root, "PopularityLabel", "Popularity", Small(), At({0, 0}, {200, 52}, {x, 108}, {0, 0}));
  card.popText = Kit::Label(root, "popText", "", Number(kSmallSize, kGold), At({0, 0}, {200, 52}, {x + 196, 108}, {0, 0})).text;
  auto trainer = Kit::Badge(root, "trainerIcon", "Trainer", kGain, At({1, 0}, {180, 52}, {-kGap - 8, 108}, {1, 0}));
  trainer.view.SetActive(false);
  card.trainerIcon = trainer.view;

  // Anchored to a single point, so StatBars lays its columns out for exactly w. The bottom pivot
  // makes the block grow upwards from the card's lower edge.
  RenderWrestlerStats& stats = StatBars(root, "wrestlerStatsView", At({0, 1}, {w, kStatBarsHeight}, {x, -kGap - 8}, {0, 1}));
  card.wrestlerStatsView = stats.GetView();
}
}  // namespace

RenderWrestlerStats& StatBars(View& parent, std::string name, const RectTransform& rect) {
  View& root = parent.CreateChild(std::move(name), rect);
  auto& stats = root.AddComponent<RenderWrestlerStats>();
  // The bar's columns are laid out for its width: a fixed one, else a typical one.
  const float width = rect.anchorMin.x == rect.anchorMax.x ? rect.size.x : 600;
  float y = 0;
  for (const StatRow& r : kRows) {
    View& row = root.CreateChild(r.name, At({0, 0}, {width, kRowHeight}, {0, y}, {0, 0}));
    // Leaves 48 at the right for the marker: in a row 600 wide the bar ends at 552 and the dot
    // runs from 568 to 600.
    auto bar = Kit::StatBar(row, "Bar", r.label, 0, r.color,
                            At({0, 0.5f}, {width - kMarker - 16, kRowHeight}, {0, 0}, {0, 0.5f}), "0");
    // The kit's own view names are replaced so that the views can be found by field name.
    bar.value.view.SetName(r.textField);
    bar.fill.view.SetName(r.barField);
    stats.*r.text = bar.value.text;
    stats.*r.bar = bar.fill.image;
    std::string prefix = r.markerPrefix;
    // The three markers share one spot, the later ones on top, so they are meant to be shown one
    // at a time.
    stats.*r.good = Marker(row, prefix + "StatGood", kGain);
    stats.*r.warn = Marker(row, prefix + "StatWarn", kWarn);
    stats.*r.full = Marker(row, prefix + "StatFull", kGold);
    y += kRowHeight + kRowGap;
  }
  return stats;
}

RenderWrestlerType& TypeIcon(View& parent, std::string name, const RectTransform& rect) {
  View& root = parent.CreateChild(std::move(name), rect);
  auto& type = root.AddComponent<RenderWrestlerType>();
  // Makes one of four icons stacked on the full rect, hidden until its type is chosen; the view is
  // named after its field.
  auto icon = [&root](const char* field, const char* sprite) {
    View& v = Kit::Picture(root, field, sprite, RectTransform::Fill());
    v.SetActive(false);
    return Ref<View>(v);
  };
  type.technicalIcon = icon("technicalIcon", "icons/style_technical");
  type.brawlerIcon = icon("brawlerIcon", "icons/style_brawler");
  type.highflyerIcon = icon("highflyerIcon", "icons/style_highflyer");
  type.powerhouseIcon = icon("powerhouseIcon", "icons/style_powerhouse");
  return type;
}

const Template& WrestlerCardTemplate() {
  static const Template t("WrestlerCard", BuildCard);
  return t;
}

// `rect` replaces the placement set in BuildCard, but the parts inside are measured from
// kCardWidth and kCardHeight, so another size would move the edge-anchored ones without resizing
// any.
Ref<WrestlerCardComponent> WrestlerCard(View& parent, std::string name, const RectTransform& rect) {
  return Place<WrestlerCardComponent>(WrestlerCardTemplate(), parent, std::move(name), rect);
}
}  // namespace Pieces
