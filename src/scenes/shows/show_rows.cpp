/*
 * Builds the row templates for the shows area's lists. Each builder puts a panel, the row's
 * component and its views on `root`, then stores in the component's fields the views it fills or
 * switches; value texts start empty and state-dependent parts start hidden. Taps call methods of
 * the row's component, either from buttons or from one clear area over the whole row. Where a row
 * opens another pop-up, its opener sits on the same root and opens on the shell's panel. Heights
 * and text columns come from fixed sizes, so moving one part means checking its neighbours.
 */
#include "scenes/shows/show_rows.h"

#include "scenes/shows/all_shows_list.h"

#include "core/openers/open_show_card_details_modal.h"
#include "core/openers/open_show_match_types_modal.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout_group.h"
#include "platform/text.h"
#include "platform/view.h"
#include "replay/render_show_image.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/show_image.h"
#include "scenes/shell/shell.h"
#include "scenes/list_bindings.h"
#include "screens/shows/match_result_component.h"
#include "screens/shows/render_match_recap.h"
#include "screens/shows/render_recent_show.h"
#include "screens/shows/render_show_match_type_item.h"
#include "screens/shows/show_card_component.h"

using namespace Theme;
using Kit::At;
using Kit::Strip;

namespace {
constexpr float kPictureW = 320, kPictureH = 180;  // the shows' 16:9 pictures in a row
// Text starts past the picture and the gaps on both sides of it: with a gap of 24, at 24 + 320 +
// 24 = 368.
constexpr float kTextX = kGap + kPictureW + kGap;

// The show's picture in a dark spot at the row's top left.
RenderShowImage& RowPicture(View& root, float width = kPictureW, float height = kPictureH) {
  View& spot = Kit::Panel(root, "Spot", At({0, 0}, {width, height}, {kGap, kGap}, {0, 0}), kArena, 16).view;
  return Pieces::ShowImage(spot, "renderShowImage", RectTransform::Fill());
}

TextStyle Name() {
  TextStyle s = Style(kBodySize, kText, true);
  s.wrap = false;
  return s;
}

// The line that says where tapping the row leads ("See the results ›").
void RowLink(View& root, const std::string& name, const std::string& text, const RectTransform& rect) {
  TextStyle s = Style(kSmallSize, kAccent, true);
  s.wrap = false;
  // The bytes are UTF-8 for U+203A, the small closing arrow, set off by two spaces.
  Kit::Label(root, name, text + "  \xE2\x80\xBA", s, rect);
}

// A show as a row that leads somewhere when tapped: its picture, its name,
// one muted line (`lineField`) and where the tap leads (`link`).
struct TappableShowRow {
  RenderShowImage& picture;
  Text& name;
  Text& line;
};
TappableShowRow BuildTappableShowRow(View& root, const std::string& lineField, const std::string& link) {
  constexpr float kW = 256, kH = 144;
  // With a gap of 24 this is 200 high: the 144 picture is centred with 28 above and below, and the
  // three text lines end at 88, 136 and 184.
  ShowRowPanel(root, kGap + kH + kGap + 8);
  View& spot = Kit::Panel(root, "Spot", At({0, 0.5f}, {kW, kH}, {kGap, 0}, {0, 0.5f}), kArena, 16).view;
  RenderShowImage& picture = Pieces::ShowImage(spot, "renderShowImage", RectTransform::Fill());
  const float x = kGap + kW + kGap;
  Text& name = Kit::Label(root, "showNameText", "", Name(), Strip(32, 56, x, kGap)).text;
  TextStyle muted = Small();
  muted.wrap = false;
  Text& line = Kit::Label(root, lineField, "", muted, Strip(92, 44, x, kGap)).text;
  RowLink(root, "Link", link, Strip(140, 44, x, kGap));
  return {picture, name, line};
}

// A caption ("SHOW") and its value on one line of the text column.
Ref<Text> InfoLine(View& root, const std::string& caption, const std::string& field, float top) {
  // Both labels share one top, and the value starts 200 to the right, so a caption has to fit in
  // that width.
  Kit::Label(root, field + "Label", caption, Heading(kCaptionSize, kMuted), Strip(top, 44, kTextX, 0));
  TextStyle value = Style(kSmallSize, kText, true);
  value.wrap = false;
  return Kit::Label(root, field, "", value, Strip(top, 44, kTextX + 200, kGap)).text;
}

// A pill with an icon and a caption, for the marks of a match.
View& IconPill(View& parent, const std::string& name, const std::string& icon, const std::string& caption,
               float width) {
  // A radius of 28 is half the height of 56, which makes the ends round. The icon spans 12 to 56,
  // so the caption at 64 keeps 8 clear of it.
  View& pill = Kit::Panel(parent, name, At({0, 0}, {width, 56}), kRaised, 28, kGold, kOutline).view;
  Kit::Picture(pill, "Icon", icon, At({0, 0.5f}, {44, 44}, {12, 0}, {0, 0.5f}));
  TextStyle s = Heading(kCaptionSize, kGold);
  Kit::Label(pill, "Caption", caption, s, Kit::Inset(64, 0, 12, 0));
  pill.SetActive(false);
  return pill;
}

// One half of a row's bottom part: `left` true for the left half.
RectTransform Half(bool left, float top, float height) {
  RectTransform r;
  r.anchorMin = {left ? 0.f : 0.5f, 0};
  r.anchorMax = {left ? 0.5f : 1.f, 0};
  r.pivot = {0, 0};
  r.offset = {left ? kGap : kGap / 2, top};
  // The size is added to half the row's width. In a row of 1000 with a gap of 24, each half is 500
  // - 36 = 464 wide: the left one runs from 24 to 488, the right one from 512 to 976.
  r.size = {-kGap - kGap / 2, height};
  return r;
}
}  // namespace

void ShowRowPanel(View& root, float height, bool onArena) {
  root.rect = At({0, 0}, {0, height});
  auto& panel = root.AddComponent<Image>(onArena ? kSurface : kRaised);
  panel.cornerRadius = kPanelRadius;
}

Button& RowTapArea(View& root, const std::string& name) {
  View& area = root.CreateChild(name, RectTransform::Fill());
  // Fully clear but still a raycast target, so taps land on it though nothing is drawn. It is a
  // child of its own because the root's Image is the row's panel.
  area.AddComponent<Image>(Color{0, 0, 0, 0}).raycastTarget = true;
  return area.AddComponent<Button>();
}

ShowCardRow BuildShowCardRow(View& root, ShowCardRowButtons buttons, const std::string& pickLabel) {
  // Picture and buttons are stacked with one gap above, between and below, which also gives the
  // row's height.
  constexpr float kButtonsTop = kGap + kPictureH + kGap;
  ShowRowPanel(root, kButtonsTop + kButtonHeight + kGap);
  ShowCardComponent& row = root.AddComponent<ShowCardComponent>();
  OpenShowMatchTypesModal& matchTypes = root.AddComponent<OpenShowMatchTypesModal>();
  OpenOnShellPanel(matchTypes);
  row.openShowMatchTypesModal = matchTypes;
  AnswerRowWithItsList(row);

  row.renderShowImage = RowPicture(root);
  row.showNameText = Kit::Label(root, "showNameText", "", Name(), Strip(kGap + 4, 60, kTextX, kGap)).text;
  row.showDateText = InfoLine(root, "Show", "showDateText", 96);
  row.drawDateText = InfoLine(root, "Draw", "drawDateText", 144);
  row.entriesCount = InfoLine(root, "Entrants", "entriesCount", 192);

  Kit::ButtonHandle types = Kit::SecondaryButton(root, "CallShowMatchTypesModal", "Match Types", Half(true, kButtonsTop, kButtonHeight));
  Kit::OnTap(types, row, [&row] { row.CallShowMatchTypesModal(); });
  ShowCardRow out{row, matchTypes};
  // `pickLabel` matters only in this mode. The right half then has one button, bound here to the
  // row's selection event.
  if (buttons == ShowCardRowButtons::Pick) {
    Kit::ButtonHandle pick = Kit::PrimaryButton(root, "ShowCardSelectedEvent", pickLabel, Half(false, kButtonsTop, kButtonHeight));
    Kit::OnTap(pick, row, [&row] { row.ShowCardSelectedEvent(); });
  } else {
    // Both buttons fill the same right half, so at most one may be visible at a time. They start
    // hidden and are stored on the row so that they can be switched.
    Kit::ButtonHandle preview = Kit::PrimaryButton(root, "previewBtn", "Preview", Half(false, kButtonsTop, kButtonHeight));
    Kit::ButtonHandle withdraw = Kit::SecondaryButton(root, "withdrawBtn", "Withdraw", Half(false, kButtonsTop, kButtonHeight));
    withdraw.label.text.style.color = kLoss;
    preview.view.SetActive(false);
    withdraw.view.SetActive(false);
    row.previewBtn = preview.view;
    row.withdrawBtn = withdraw.view;
    // No tap is bound to these two here; the caller gets the buttons and attaches its own actions.
    out.preview = &preview.button;
    out.withdraw = &withdraw.button;
  }
  return out;
}

// The visible parts come from the shared tappable row and are handed to the component's fields.
// What the opener opens is not set here, so it is returned with the row.
RecentShowRow BuildRecentShowRow(View& root) {
  RenderRecentShow& row = root.AddComponent<RenderRecentShow>();
  OpenShowCardDetailsModal& details = root.AddComponent<OpenShowCardDetailsModal>();
  OpenOnShellPanel(details);
  row.openShowCardDetailsModal = details;
  Kit::OnTap(RowTapArea(root, "CallShowCardDetailsModal"), row, [&row] { row.CallShowCardDetailsModal(); });
  TappableShowRow parts = BuildTappableShowRow(root, "timesText", "See the results");
  row.renderShowImage = parts.picture;
  row.showNameText = parts.name;
  row.timesText = parts.line;
  return {row, details};
}

RenderMatchRecap& BuildMatchRecapRow(View& root) {
  constexpr float kButtonW = 240, kButtonH = 96, kPad = 12, kSpace = 8;
  // 24 for the padding, 192 for two buttons and 8 between them make 224.
  ShowRowPanel(root, 2 * kPad + 2 * kButtonH + kSpace, /*onArena=*/true);
  RenderMatchRecap& row = root.AddComponent<RenderMatchRecap>();
  const float textRight = kGap + kButtonW + kGap;
  row.matchTypeName = Kit::Label(root, "matchTypeName", "", Name(), Strip(28, 60, 32, textRight)).text;

  // The marks stand side by side; a hidden one leaves no gap.
  View& marks = root.CreateChild("Marks", Strip(120, 56, 32, textRight));
  marks.AddComponent<LayoutGroup>(LayoutKind::Horizontal, 16.f);
  row.isMainEventIcon = IconPill(marks, "isMainEventIcon", "icons/main_event", "Main Event", 320);
  row.worldChamp = IconPill(marks, "worldChamp", "icons/world_title", "World Title", 320);
  row.battleBelt = IconPill(marks, "battleBelt", "icons/battle_belt", "Battle Belt", 320);

  // Where the watch button stands until the match is fought.
  const RectTransform watchSlot = At({1, 0}, {kButtonW, kButtonH}, {-kGap, kPad}, {1, 0});
  TextStyle hint = Small();
  hint.align = HAlign::Center;
  hint.wrap = false;
  // The note stays in place and is not stored on the row; the watch button, made after it in the
  // same slot, covers it once shown.
  Kit::Label(root, "NotFoughtYet", "Not fought yet", hint, watchSlot);
  Kit::ButtonHandle watch = Kit::PrimaryButton(root, "watchMatchBtn", "Watch", watchSlot);
  Kit::ButtonHandle entrants = Kit::SecondaryButton(root, "SeeWrestlers", "Wrestlers",
                                                    At({1, 0}, {kButtonW, kButtonH}, {-kGap, kPad + kButtonH + kSpace}, {1, 0}));
  Kit::OnTap(watch, row, [&row] { row.WatchMatch(); });
  Kit::OnTap(entrants, row, [&row] { row.SeeWrestlers(); });
  watch.view.SetActive(false);
  row.watchMatchBtn = watch.view;
  return row;
}

MatchResultComponent& BuildMatchResultRow(View& root) {
  // Centred in 200, a box of 152 leaves 24 above and below.
  constexpr float kHeight = 200, kBox = 152;
  ShowRowPanel(root, kHeight);
  MatchResultComponent& row = root.AddComponent<MatchResultComponent>();
  AnswerRowWithItsList(row);
  Kit::OnTap(RowTapArea(root, "CallMatchViewer"), row, [&row] { row.CallMatchViewer(); });

  // The win and loss boxes differ only in name, text and colour and lie in the same place. Both
  // start hidden, so filling the row means showing just one of them.
  auto box = [&root](const char* name, const char* text, Color color) {
    View& v = Kit::Panel(root, name, At({0, 0.5f}, {kBox, kBox}, {kGap, 0}, {0, 0.5f}), color, kPanelRadius).view;
    Kit::Label(v, "Text", text, Heading(kHeadingSize, kText, HAlign::Center), RectTransform::Fill());
    v.SetActive(false);
    return Ref<View>(v);
  };
  row.winBox = box("winBox", "Win", kGain);
  row.loseBox = box("loseBox", "Loss", kLoss);

  // The texts run between the result box and the 200 wide watch panel, with a gap on each side of
  // both and 8 more after the box.
  const float x = kGap + kBox + kGap + 8, right = kGap + 200 + kGap;
  row.showNameText = Kit::Label(root, "showNameText", "", Name(), Strip(32, 56, x, right)).text;
  TextStyle type = Style(kSmallSize, kText);
  type.wrap = false;
  row.matchTypeText = Kit::Label(root, "matchTypeText", "", type, Strip(92, 44, x, right)).text;
  TextStyle when = Caption();
  when.wrap = false;
  row.showDateText = Kit::Label(root, "showDateText", "", when, Strip(140, 40, x, right)).text;

  // The whole row plays the replay; this says so.
  View& watch = Kit::Panel(root, "WatchHint", At({1, 0.5f}, {200, 96}, {-kGap, 0}, {1, 0.5f}), kRaised, kButtonRadius,
                           kLine, kOutline).view;
  TextStyle w = Style(kSmallSize, kText, true, HAlign::Center);
  w.wrap = false;
  Kit::Label(watch, "Label", "Watch", w, RectTransform::Fill());
  return row;
}

RenderShowMatchTypeItem& BuildShowMatchTypeRow(View& root) {
  constexpr float kTilesTop = 204, kTileH = 136;
  ShowRowPanel(root, kTilesTop + kTileH + kGap);
  RenderShowMatchTypeItem& row = root.AddComponent<RenderShowMatchTypeItem>();
  row.matchTypeName = Kit::Label(root, "matchTypeName", "", Name(), Strip(28, 60, 32, 32)).text;
  TextStyle rule = Small();
  // Top-aligned so that a short rule stays close under the name. Its box runs from 100 to 196,
  // just above the tiles at 204.
  rule.valign = VAlign::Top;
  row.winConditionText = Kit::Label(root, "winConditionText", "", rule, Strip(100, 96, 32, 32)).text;

  // A multiplier: its caption over "×" and the number.
  auto tile = [&root](bool left, const char* name, const char* caption, const char* field) {
    View& t = Kit::Panel(root, name, Half(left, kTilesTop, kTileH), kArena, kPanelRadius).view;
    Kit::Label(t, "Caption", caption, Heading(kCaptionSize, kMuted), Strip(16, 40, 24, 16));
    TextStyle times = Number(kHeadingSize, kGold);
    // The sign is written as the UTF-8 bytes of U+00D7 in a label of its own, so the value's text
    // needs only the number. Sign at 24 and value at 64 share one strip and read together, like
    // ×2.
    Kit::Label(t, "Times", "\xC3\x97", times, Strip(60, 64, 24, 0));
    TextStyle value = Number(kHeadingSize, kGold);
    value.wrap = false;
    return Ref<Text>(Kit::Label(t, field, "", value, Strip(60, 64, 64, 16)).text);
  };
  row.purseM = tile(true, "Purse", "Purse", "purseM");
  row.careerDamageM = tile(false, "CareerDamage", "Career damage", "careerDamageM");
  return row;
}

// The row's `show` is left unset here; Render and a tap do nothing until it is given, as
// AllShowsList does for each row it clones.
ShowRow BuildShowRow(View& root) {
  ShowItem& row = root.AddComponent<ShowItem>();
  OpenShowMatchTypesModal& matchTypes = root.AddComponent<OpenShowMatchTypesModal>();
  OpenOnShellPanel(matchTypes);
  row.openShowMatchTypesModal = matchTypes;
  Kit::OnTap(RowTapArea(root, "CallShowMatchTypesModal"), row, [&row] { row.CallShowMatchTypesModal(); });
  TappableShowRow parts = BuildTappableShowRow(root, "entryFeeText", "See the match types");
  row.renderShowImage = parts.picture;
  row.showNameText = parts.name;
  row.entryFeeText = parts.line;
  return {row, matchTypes};
}
