/*
 * Builds the game's widgets as small trees of views and components, styled with the theme's
 * colours and sizes, and restyles them later. Panel, Label and Picture each create one view with
 * one component, and the larger builders nest them under a root view and return references to the
 * parts. The functions that change a finished piece (SetButtonEnabled, SelectTab, SetLoader,
 * SetStatBar) get only its root and find the parts by child name, so a name given in a builder has
 * to change together with the lookup. They skip parts they don't find, without an error. TabBar
 * and Loader end by calling their own such function, which works only once the children exist.
 */
#include "scenes/kit/kit.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/render/tween_player.h"
#include "platform/scroll_view.h"
#include "platform/text_input.h"
#include "platform/view.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"

namespace Kit {
using namespace Theme;

ListenerId OnTap(Button& button, const Object& owner, std::function<void()> fn) {
  return button.onClick.AddListener(owner, std::move(fn));
}

// Leaves raycastTarget alone. Builders whose panel has to catch taps, such as buttons, modals and
// the tab bar, switch it on themselves afterwards.
ImageHandle Panel(View& parent, std::string name, const RectTransform& rect, Color color, float radius, Color outline,
                  float outlineWidth) {
  View& v = parent.CreateChild(std::move(name), rect);
  auto& img = v.AddComponent<Image>(color);
  img.cornerRadius = radius;
  img.outline = outline;
  img.outlineWidth = outlineWidth;
  return {{v}, img};
}

LabelHandle Label(View& parent, std::string name, std::string text, const TextStyle& style, const RectTransform& rect) {
  View& v = parent.CreateChild(std::move(name), rect);
  Text& t = v.AddComponent<Text>(std::move(text), style);
  return {{v}, t};
}

ImageHandle Picture(View& parent, std::string name, std::string sprite, const RectTransform& rect, Color tint) {
  View& v = parent.CreateChild(std::move(name), rect);
  Image& img = v.AddComponent<Image>(std::move(sprite), tint);
  return {{v}, img};
}

// --- buttons ------------------------------------------------------------------

namespace {
// A button's look at rest, kept while it is greyed out so that enabling it
// again brings back its own colours.
class RestLook : public Component {
 public:
  Color fill, outline, label;
  float outlineWidth = 0;
};

// Shared body of the primary and secondary buttons, which differ only in colours. The fill image
// sits on the root and the text in a child called "Label", the two places where SetButtonEnabled
// looks for what to grey out.
ButtonHandle LabelledButton(View& parent, std::string name, std::string label, const RectTransform& rect, Color fill,
                            Color outline, Color labelColor) {
  // The outline's alpha decides its width: the transparent outline of PrimaryButton gives 0, the
  // opaque one of SecondaryButton gives kOutline.
  ImageHandle b = Panel(parent, std::move(name), rect, fill, kButtonRadius, outline, outline.a ? kOutline : 0);
  b.image.raycastTarget = true;
  Button& button = b.view.AddComponent<Button>();
  TextStyle style = Style(kBodySize, labelColor, true, HAlign::Center);
  // The caption stays on one line, so a long one has to fit the button's width less 24 on each
  // side.
  style.wrap = false;
  LabelHandle l = Label(b, "Label", std::move(label), style, Inset(24, 0, 24, 0));
  return {{b.view}, button, b.image, l};
}
}  // namespace

ButtonHandle PrimaryButton(View& parent, std::string name, std::string label, const RectTransform& rect) {
  return LabelledButton(parent, std::move(name), std::move(label), rect, kAccent, {0, 0, 0, 0}, Color::Hex("#FFFFFF"));
}

ButtonHandle SecondaryButton(View& parent, std::string name, std::string label, const RectTransform& rect) {
  return LabelledButton(parent, std::move(name), std::move(label), rect, kRaised, kLine, kText);
}

IconButtonHandle IconButton(View& parent, std::string name, std::string sprite, const RectTransform& rect, Color fill) {
  View& b = parent.CreateChild(std::move(name), rect);
  auto& bg = b.AddComponent<Image>(fill);
  bg.cornerRadius = 1000;  // round: the painter keeps the radius within half the side
  bg.raycastTarget = true;
  Button& button = b.AddComponent<Button>();
  // The inset of 22 on each side leaves an 88 wide icon in a button of the minimum 132.
  ImageHandle icon = Picture(b, "Icon", std::move(sprite), Inset(22, 22, 22, 22));
  return {{b}, button, bg, icon};
}

// Works on the root of a button piece. An icon button has no "Label" child, so only its fill
// changes and its icon keeps its tint. Enabling a button that was never disabled leaves its
// colours alone, since there is no RestLook to restore.
void SetButtonEnabled(View& piece, bool enabled) {
  auto* button = piece.GetComponent<Button>();
  if (button) button->interactable = enabled;
  auto* img = piece.GetComponent<Image>();
  Text* text = nullptr;
  if (View* label = piece.Find("Label")) text = label->GetComponent<Text>();
  auto* rest = piece.GetComponent<RestLook>();
  if (!enabled) {
    // Captured only once: without this check, disabling a button twice would store the grey look
    // as its look at rest. The component stays after enabling, so later rounds restore this same
    // first look, even if the colours were set to something else in between.
    if (!rest) {
      // The first time a button is greyed out, remember how it looks at rest.
      rest = &piece.AddComponent<RestLook>();
      if (img) rest->fill = img->color, rest->outline = img->outline, rest->outlineWidth = img->outlineWidth;
      if (text) rest->label = text->style.color;
    }
    // Disabled is grey: the raised surface with a line outline and a muted label.
    if (img) img->color = kRaised, img->outline = kLine, img->outlineWidth = kOutline;
    if (text) text->style.color = kMuted;
  } else if (rest) {
    if (img) img->color = rest->fill, img->outline = rest->outline, img->outlineWidth = rest->outlineWidth;
    if (text) text->style.color = rest->label;
  }
}

// --- screens ------------------------------------------------------------------

ScreenFrameHandle ScreenFrame(View& parent, std::string name, std::string title, bool withBack) {
  View& screen = parent.CreateChild(std::move(name), RectTransform::Fill());
  ImageHandle background = Panel(screen, "Background", RectTransform::Fill(), kArena);
  background.image.raycastTarget = true;
  ImageHandle header = Panel(screen, "Header", RectTransform::Band(0, kHeaderHeight), kSurface);
  Panel(header, "Edge", RectTransform::Band(1, kOutline), kLine);
  // With a back button the title starts at 48 + 132 + 24 = 204, one gap to the right of the
  // button, which spans 48 to 180. Without it the title starts at the margin, 48.
  float left = withBack ? kMargin + kTouch + kGap : kMargin;
  TextStyle t = Title();
  t.valign = VAlign::Middle;
  LabelHandle titleLabel = Label(header, "Title", std::move(title), t, Inset(left, 0, kMargin, 0));
  std::optional<IconButtonHandle> back;
  // The handle holds references, so it can't be assigned to the optional and has to be constructed
  // in place.
  if (withBack) back.emplace(IconButton(header, "Back", "icons/back", At({0, 0.5f}, {kTouch, kTouch}, {kMargin, 0}, {0, 0.5f})));
  View& body = screen.CreateChild("Body", Inset(0, kHeaderHeight, 0, 0));
  return {{screen}, background, header, titleLabel, back, body};
}

TabBarHandle TabBar(View& parent, std::string name, const std::vector<TabSpec>& tabs) {
  ImageHandle bar = Panel(parent, std::move(name), RectTransform::Band(1, kTabBarHeight), kSurface);
  bar.image.raycastTarget = true;
  Panel(bar, "Edge", RectTransform::Band(0, kOutline), kLine);
  View& row = bar.view.CreateChild("Tabs", RectTransform::Fill());
  auto& group = row.AddComponent<LayoutGroup>(LayoutKind::Horizontal);
  group.stretchChildren = true;
  // Equal shares of the canvas: on the 1080 wide canvas four tabs get 270 each, and an accent bar
  // of 270 - 96 = 174. The max avoids a division by zero when there are no tabs.
  float width = kCanvasWidth / std::max<size_t>(1, tabs.size());
  TabBarHandle out{{bar.view}, row, {}};
  out.tabs.reserve(tabs.size());
  for (const auto& tab : tabs) {
    View& b = row.CreateChild(tab.name, RectTransform::At({0, 0}, {width, kTabBarHeight}));
    // A fully transparent image that still catches taps, so the whole cell reacts and not just the
    // icon or the label.
    b.AddComponent<Image>(Color{0, 0, 0, 0}).raycastTarget = true;
    Button& button = b.AddComponent<Button>();
    ImageHandle accent = Panel(b, "Bar", RectTransform::At({0.5f, 0}, {width - 2 * kMargin, 8}, {0, 0}, {0.5f, 0}), kAccent, 4);
    ImageHandle icon = Picture(b, "Icon", tab.icon, At({0.5f, 0}, {72, 72}, {0, 28}, {0.5f, 0}), kMuted);
    TextStyle s = Style(kCaptionSize, kMuted, true, HAlign::Center);
    s.wrap = false;
    // Measured up from the bottom of the 180 high cell, the label spans 106 to 154, which puts it
    // 6 below the icon's 28 to 100.
    LabelHandle label = Label(b, "Label", tab.label, s, At({0.5f, 1}, {width, 48}, {0, -26}, {0.5f, 1}));
    out.tabs.push_back({{b}, button, accent, icon, label});
  }
  // Has to follow the loop: SelectTab walks the row's children, and tabs added after it would keep
  // their accent bar showing.
  SelectTab(bar, 0);
  return out;
}

// Goes by the order of the children in "Tabs", so the row may hold nothing but tab buttons. An
// index past the last tab selects none: the bars are hidden and the icons and labels muted. Only
// the look changes here; showing the tab's content is up to the caller.
void SelectTab(View& tabBar, size_t index) {
  View* row = tabBar.Find("Tabs");
  if (!row) return;
  auto tabs = row->Children();
  for (size_t i = 0; i < tabs.size(); ++i) {
    bool on = i == index;
    Color c = on ? kAccent : kMuted;
    if (View* bar = tabs[i]->Find("Bar")) bar->SetActive(on);
    if (View* icon = tabs[i]->Find("Icon"))
      if (auto* image = icon->GetComponent<Image>()) image->color = on ? kAccent : kMuted;
    if (View* label = tabs[i]->Find("Label"))
      if (auto* text = label->GetComponent<Text>()) text->style.color = c;
  }
}

// --- pop-ups --------------------------------------------------------------------

ModalHandle ModalFrame(View& parent, std::string name, std::string title, Vec2 size) {
  View& modal = parent.CreateChild(std::move(name), RectTransform::Fill());
  ImageHandle dim = Panel(modal, "Dim", RectTransform::Fill(), kDim);
  dim.image.raycastTarget = true;
  ImageHandle panel = Panel(modal, "Panel", RectTransform::At({0.5f, 0.5f}, size), kSurface, kModalRadius, kLine, kOutline);
  // The panel catches taps as well, so that a tap on its empty area doesn't fall through to the
  // dim behind it.
  panel.image.raycastTarget = true;
  panel.image.shadow = kShadow;
  // The title's width leaves room for the close button. In an 888 wide panel it spans 48 to 708,
  // and the button 728 to 860.
  LabelHandle titleLabel = Label(panel, "Title", std::move(title), Heading(kHeadingSize, kGold),
                                 At({0, 0}, {size.x - 2 * kMargin - kTouch, 136}, {kMargin, 0}, {0, 0}));
  Panel(panel, "Rule", At({0.5f, 0}, {size.x - 2 * kMargin, kOutline}, {0, 136}, {0.5f, 0}), kLine);
  IconButtonHandle close = IconButton(panel, "Close", "icons/close", At({1, 0}, {kTouch, kTouch}, {-kGap - 4, 20}, {1, 0}));
  // Starts one gap below the rule at 136, so at 160, which also clears the close button that ends
  // at 152. With the margin on the other sides, an 888 x 640 panel has a 792 x 432 body.
  View& body = panel.view.CreateChild("Body", Inset(kMargin, 136 + kGap, kMargin, kMargin));
  return {{modal}, dim, panel, titleLabel, close, body};
}

ConfirmHandle ConfirmDialog(View& parent, std::string name, std::string title, std::string message,
                            std::string confirmLabel, std::string cancelLabel) {
  ModalHandle modal = ModalFrame(parent, std::move(name), std::move(title), {888, 640});
  // The bottom inset of 144 + 48 = 192 keeps the message off the button row and leaves it 240 of
  // the body's 432 height.
  LabelHandle text = Label(modal.body, "Message", std::move(message), Body(), Inset(0, 0, 0, kButtonHeight + kMargin));
  // Half of the body's width less the gap: (888 - 96 - 24) / 2 = 384, so Cancel spans 0 to 384 and
  // Confirm 408 to 792. The 888 repeats the width passed to ModalFrame above, and the two have to
  // stay equal.
  float half = (888 - 2 * kMargin - kGap) / 2;
  ButtonHandle cancel =
      SecondaryButton(modal.body, "Cancel", std::move(cancelLabel), At({0, 1}, {half, kButtonHeight}, {0, 0}, {0, 1}));
  ButtonHandle confirm =
      PrimaryButton(modal.body, "Confirm", std::move(confirmLabel), At({1, 1}, {half, kButtonHeight}, {0, 0}, {1, 1}));
  return {modal, text, confirm, cancel};
}

LoaderHandle Loader(View& parent, std::string name) {
  View& loader = parent.CreateChild(std::move(name), RectTransform::Fill());
  // The light dim takes no taps: the loader never locks the screen.
  Panel(loader, "Dim", RectTransform::Fill(), kLightDim);
  ImageHandle panel = Panel(loader, "Panel", At({0.5f, 0.5f}, {840, 200}), kSurface, kPanelRadius, kLine, kOutline);
  panel.image.shadow = kShadow;
  // The three icons share this one place, and SetLoader shows one of them at a time.
  RectTransform icon = At({0, 0.5f}, {104, 104}, {kMargin, 0}, {0, 0.5f});
  ImageHandle spinner = Picture(panel, "Spinner", "icons/spinner", icon);
  spinner.view.AddComponent<Spin>(300);
  ImageHandle check = Picture(panel, "Check", "icons/check", icon);
  ImageHandle error = Picture(panel, "Error", "icons/error", icon);
  TextStyle s = Body();
  s.valign = VAlign::Middle;
  // The text starts at 48 + 104 + 24 + 8 = 184, to the right of the icon.
  LabelHandle message = Label(panel, "Message", "", s, Inset(kMargin + 104 + kGap + 8, 16, kMargin, 16));
  // Hides the check and error icons, which are created visible on top of the spinner's place. It
  // looks the children up by path, so it has to come after them.
  SetLoader(loader, "", 0);
  return {{loader}, panel, spinner, check, error, message};
}

void SetLoader(View& loader, const std::string& message, int icon) {
  if (View* m = loader.Find("Panel/Message"))
    if (auto* text = m->GetComponent<Text>()) text->SetText(message);
  // The position in this array is the icon number callers pass. A number outside 0 to 2 matches
  // none and hides all three, leaving just the message.
  const char* names[] = {"Panel/Spinner", "Panel/Check", "Panel/Error"};
  for (int i = 0; i < 3; ++i)
    if (View* v = loader.Find(names[i])) v->SetActive(i == icon);
}

BannerHandle Banner(View& parent, std::string name, std::string title, std::string text) {
  ImageHandle banner = Panel(parent, std::move(name), RectTransform::Band(0, 200, kMargin), kRaised, kPanelRadius, kLine,
                             kOutline);
  // Replaces the offset set by Band, to put the banner one gap below the parent's top.
  banner.view.rect.offset = {0, kGap};
  banner.image.raycastTarget = true;
  banner.image.shadow = kShadow;
  Button& button = banner.view.AddComponent<Button>();
  Panel(banner, "Edge", At({0, 0.5f}, {14, 152}, {20, 0}, {0, 0.5f}), kAccent, 7);
  Picture(banner, "Icon", "icons/inbox", At({0, 0.5f}, {88, 88}, {64, 0}, {0, 0.5f}));
  TextStyle t = Style(kBodySize, kText, true);
  t.wrap = false;
  // In the 200 high banner the title spans 28 to 96 and the text below it 96 to 180. Both start at
  // 176, one gap after the icon, which ends at 152.
  LabelHandle titleLabel = Label(banner, "Title", std::move(title), t, Inset(176, 28, kMargin, 104));
  LabelHandle textLabel = Label(banner, "Text", std::move(text), Small(), Inset(176, 96, kMargin, 20));
  return {{banner.view}, button, banner.image, titleLabel, textLabel};
}

// --- lists and fields --------------------------------------------------------------

View& EmptyState(View& parent, std::string name, std::string picture, std::string heading, std::string hint) {
  View& wrap = parent.CreateChild(std::move(name), RectTransform::Fill());
  // A radius of half the side turns the square into a circle. It spans 76 to 396, and the 240 high
  // picture 116 to 356, which centres it with 40 to spare on each side.
  Panel(wrap, "Spot", At({0.5f, 0}, {320, 320}, {0, 76}, {0.5f, 0}), kSurface, 160, kLine, kOutline);
  Picture(wrap, "Picture", std::move(picture), At({0.5f, 0}, {240, 240}, {0, 116}, {0.5f, 0}));
  Label(wrap, "Heading", std::move(heading), Heading(kHeadingSize, kText, HAlign::Center),
        At({0.5f, 0}, {984, 72}, {0, 412}, {0.5f, 0}));
  TextStyle h = Body(kMuted);
  h.align = HAlign::Center;
  Label(wrap, "Hint", std::move(hint), h, At({0.5f, 0}, {840, 120}, {0, 500}, {0.5f, 0}));
  return wrap;
}

ScrollListHandle ScrollList(View& parent, std::string name, const RectTransform& rect) {
  View& list = parent.CreateChild(std::move(name), rect);
  auto& scroll = list.AddComponent<ScrollView>();
  // The content starts with no height and grows through fitContent as rows are added. The scroll
  // view has to be pointed at it below, as it is an ordinary child otherwise.
  View& content = list.CreateChild("Content", RectTransform::Band(0, 0));
  auto& group = content.AddComponent<LayoutGroup>(LayoutKind::Vertical, kGap);
  group.fitContent = true;
  scroll.content = content;
  return {{list}, scroll, content, group};
}

ScrollListHandle ScrollGrid(View& parent, std::string name, const RectTransform& rect, Vec2 cell, float spacing) {
  View& grid = parent.CreateChild(std::move(name), rect);
  auto& scroll = grid.AddComponent<ScrollView>();
  // Also starts with no height, but here the caller works it out from the number of rows: three
  // rows of 300 high cells with a spacing of 24 take 3 * 300 + 2 * 24 = 948.
  View& content = grid.CreateChild("Content", RectTransform::Band(0, 0));
  auto& group = content.AddComponent<LayoutGroup>(LayoutKind::Grid, spacing);
  group.cellSize = cell;
  scroll.content = content;
  return {{grid}, scroll, content, group};
}

ImageHandle ListRow(View& listContent, std::string name, float height) {
  // A height below the touch minimum is raised, so 100 becomes 132. The width in the rect is 0, so
  // place children with stretching rects such as Inset or Strip and don't compute from the row's
  // rect.size.x.
  ImageHandle row = Panel(listContent, std::move(name), RectTransform::At({0, 0}, {0, std::max(height, kTouch)}), kSurface,
                          kPanelRadius);
  row.image.shadow = kShadow / 2;
  return row;
}

InputFieldHandle InputField(View& parent, std::string name, std::string placeholder, const RectTransform& rect,
                            size_t characterLimit) {
  // A surface fill with a line outline; the renderer draws the outline in
  // the accent while the field has the focus.
  ImageHandle field = Panel(parent, std::move(name), rect, kSurface, kPanelRadius - 4, kLine, kOutline);
  field.image.raycastTarget = true;
  auto& input = field.view.AddComponent<TextInput>();
  input.placeholder = std::move(placeholder);
  input.characterLimit = characterLimit;
  return {{field.view}, input, field.image};
}

StatBarHandle StatBar(View& parent, std::string name, std::string label, float fraction, Color color,
                      const RectTransform& rect, std::string valueText) {
  View& bar = parent.CreateChild(std::move(name), rect);
  // Label and value columns take a share of a fixed-width bar, at most their full size.
  float width = rect.anchorMin.x == rect.anchorMax.x ? rect.size.x : 900;
  // A 600 wide bar gets a 180 label and an 84 value, which leaves the track 600 - 200 - 100 = 300.
  // At 900 both shares pass their upper limits and stop at 260 and 120.
  float labelW = std::clamp(width * 0.3f, 120.f, 260.f), valueW = std::clamp(width * 0.14f, 72.f, 120.f);
  TextStyle l = Small(kText);
  l.wrap = false;
  LabelHandle labelText = Label(bar, "Label", std::move(label), l, At({0, 0.5f}, {labelW, 48}, {0, 0}, {0, 0.5f}));
  ImageHandle track = Panel(bar, "Track", Inset(labelW + 20, 0, valueW + 16, 0), kArena, 16, kLine, kOutline);
  // Keeps the track stretched sideways between the two columns but gives it a fixed height of 36,
  // centred on the bar. Pivot x stays 0, so the left inset still holds.
  track.view.rect.anchorMin.y = track.view.rect.anchorMax.y = 0.5f;
  track.view.rect.pivot = {0, 0.5f};
  track.view.rect.size.y = 36;
  ImageHandle fill = Panel(track, "Fill", RectTransform::Fill(), color, 16);
  fill.image.fillMethod = FillMethod::Horizontal;
  fill.image.SetFill(fraction);
  fill.view.AddComponent<SlideFill>(kBarSlideSeconds);
  TextStyle v = Number(kSmallSize, kText);
  v.align = HAlign::Right;
  v.wrap = false;
  LabelHandle value = Label(bar, "Value", std::move(valueText), v, At({1, 0.5f}, {valueW, 48}, {0, 0}, {1, 0.5f}));
  return {{bar}, labelText, track, fill, value};
}

// Takes the root view made by StatBar. Both parts are set on each call, so an empty valueText
// clears the number shown.
void SetStatBar(View& bar, float fraction, const std::string& valueText) {
  if (View* f = bar.Find("Track/Fill"))
    if (auto* image = f->GetComponent<Image>()) image->SetFill(fraction);
  if (View* v = bar.Find("Value"))
    if (auto* text = v->GetComponent<Text>()) text->SetText(valueText);
}

BadgeHandle Badge(View& parent, std::string name, std::string text, Color color, const RectTransform& rect) {
  ImageHandle badge = Panel(parent, std::move(name), rect, color, 1000);
  // Dark text on light colours, light text on dark ones.
  float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  TextStyle s = Style(kCaptionSize, luma > 110 ? kArena : kText, true, HAlign::Center);
  s.uppercase = true;
  s.letterSpacing = 2;
  s.wrap = false;
  LabelHandle label = Label(badge, "Text", std::move(text), s, RectTransform::Fill());
  return {{badge.view}, badge.image, label};
}

}  // namespace Kit
