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

View& Panel(View& parent, std::string name, const RectTransform& rect, Color color, float radius, Color outline,
            float outlineWidth) {
  View& v = parent.CreateChild(std::move(name), rect);
  auto& img = v.AddComponent<Image>(color);
  img.cornerRadius = radius;
  img.outline = outline;
  img.outlineWidth = outlineWidth;
  return v;
}

View& Label(View& parent, std::string name, std::string text, const TextStyle& style, const RectTransform& rect) {
  View& v = parent.CreateChild(std::move(name), rect);
  v.AddComponent<Text>(std::move(text), style);
  return v;
}

View& Picture(View& parent, std::string name, std::string sprite, const RectTransform& rect, Color tint) {
  View& v = parent.CreateChild(std::move(name), rect);
  v.AddComponent<Image>(std::move(sprite), tint);
  return v;
}

// --- buttons ------------------------------------------------------------------

namespace {
View& LabelledButton(View& parent, std::string name, std::string label, const RectTransform& rect, Color fill,
                     Color outline, Color labelColor) {
  View& b = Panel(parent, std::move(name), rect, fill, kButtonRadius, outline, outline.a ? kOutline : 0);
  b.GetComponent<Image>()->raycastTarget = true;
  b.AddComponent<Button>();
  TextStyle style = Style(kBodySize, labelColor, true, HAlign::Center);
  style.wrap = false;
  Label(b, "Label", std::move(label), style, Inset(24, 0, 24, 0));
  return b;
}
}  // namespace

View& PrimaryButton(View& parent, std::string name, std::string label, const RectTransform& rect) {
  return LabelledButton(parent, std::move(name), std::move(label), rect, kAccent, {0, 0, 0, 0}, Color::Hex("#FFFFFF"));
}

View& SecondaryButton(View& parent, std::string name, std::string label, const RectTransform& rect) {
  return LabelledButton(parent, std::move(name), std::move(label), rect, kRaised, kLine, kText);
}

View& IconButton(View& parent, std::string name, std::string sprite, const RectTransform& rect, Color fill) {
  View& b = parent.CreateChild(std::move(name), rect);
  auto& bg = b.AddComponent<Image>(fill);
  bg.cornerRadius = 1000;  // round: the painter keeps the radius within half the side
  bg.raycastTarget = true;
  b.AddComponent<Button>();
  Picture(b, "Icon", std::move(sprite), Inset(22, 22, 22, 22));
  return b;
}

Button& ButtonOf(View& piece) { return *piece.GetComponent<Button>(); }

void SetButtonEnabled(View& piece, bool enabled) {
  if (auto* b = piece.GetComponent<Button>()) b->interactable = enabled;
  if (auto* img = piece.GetComponent<Image>()) img->color = img->color.WithAlpha(enabled ? 255 : 110);
  if (View* label = piece.Find("Label"))
    if (auto* t = label->GetComponent<Text>()) t->style.color = t->style.color.WithAlpha(enabled ? 255 : 140);
}

// --- screens ------------------------------------------------------------------

View& ScreenFrame(View& parent, std::string name, std::string title, bool withBack) {
  View& screen = parent.CreateChild(std::move(name), RectTransform::Fill());
  Panel(screen, "Background", RectTransform::Fill(), kArena).GetComponent<Image>()->raycastTarget = true;
  View& header = Panel(screen, "Header", RectTransform::Band(0, kHeaderHeight), kSurface);
  Panel(header, "Edge", RectTransform::Band(1, kOutline), kLine);
  float left = withBack ? kMargin + kTouch + kGap : kMargin;
  TextStyle t = Title();
  t.valign = VAlign::Middle;
  Label(header, "Title", std::move(title), t, Inset(left, 0, kMargin, 0));
  if (withBack) IconButton(header, "Back", "icons/back", At({0, 0.5f}, {kTouch, kTouch}, {kMargin, 0}, {0, 0.5f}));
  screen.CreateChild("Body", Inset(0, kHeaderHeight, 0, 0));
  return screen;
}

View& TabBar(View& parent, std::string name, const std::vector<TabSpec>& tabs) {
  View& bar = Panel(parent, std::move(name), RectTransform::Band(1, kTabBarHeight), kSurface);
  bar.GetComponent<Image>()->raycastTarget = true;
  Panel(bar, "Edge", RectTransform::Band(0, kOutline), kLine);
  View& row = bar.CreateChild("Tabs", RectTransform::Fill());
  auto& group = row.AddComponent<LayoutGroup>(LayoutKind::Horizontal);
  group.stretchChildren = true;
  float width = kCanvasWidth / std::max<size_t>(1, tabs.size());
  for (const auto& tab : tabs) {
    View& b = row.CreateChild(tab.name, RectTransform::At({0, 0}, {width, kTabBarHeight}));
    b.AddComponent<Image>(Color{0, 0, 0, 0}).raycastTarget = true;
    b.AddComponent<Button>();
    Panel(b, "Bar", RectTransform::At({0.5f, 0}, {width - 2 * kMargin, 8}, {0, 0}, {0.5f, 0}), kAccent, 4);
    Picture(b, "Icon", tab.icon, At({0.5f, 0}, {72, 72}, {0, 28}, {0.5f, 0}), kMuted);
    TextStyle s = Style(kCaptionSize, kMuted, true, HAlign::Center);
    s.wrap = false;
    Label(b, "Label", tab.label, s, At({0.5f, 1}, {width, 48}, {0, -26}, {0.5f, 1}));
  }
  SelectTab(bar, 0);
  return bar;
}

void SelectTab(View& tabBar, size_t index) {
  View* row = tabBar.Find("Tabs");
  if (!row) return;
  auto tabs = row->Children();
  for (size_t i = 0; i < tabs.size(); ++i) {
    bool on = i == index;
    Color c = on ? kAccent : kMuted;
    if (View* bar = tabs[i]->Find("Bar")) bar->SetActive(on);
    if (View* icon = tabs[i]->Find("Icon")) icon->GetComponent<Image>()->color = on ? kAccent : kMuted;
    if (View* label = tabs[i]->Find("Label")) label->GetComponent<Text>()->style.color = on ? kText : c;
  }
}

// --- pop-ups --------------------------------------------------------------------

View& ModalFrame(View& parent, std::string name, std::string title, Vec2 size) {
  View& modal = parent.CreateChild(std::move(name), RectTransform::Fill());
  Panel(modal, "Dim", RectTransform::Fill(), kDim).GetComponent<Image>()->raycastTarget = true;
  View& panel = Panel(modal, "Panel", RectTransform::At({0.5f, 0.5f}, size), kSurface, kModalRadius, kLine, kOutline);
  panel.GetComponent<Image>()->raycastTarget = true;
  Label(panel, "Title", std::move(title), Heading(kHeadingSize, kGold),
        At({0, 0}, {size.x - 2 * kMargin - kTouch, 136}, {kMargin, 0}, {0, 0}));
  Panel(panel, "Rule", At({0.5f, 0}, {size.x - 2 * kMargin, kOutline}, {0, 136}, {0.5f, 0}), kLine);
  IconButton(panel, "Close", "icons/close", At({1, 0}, {kTouch, kTouch}, {-kGap - 4, 20}, {1, 0}));
  panel.CreateChild("Body", Inset(kMargin, 136 + kGap, kMargin, kMargin));
  return modal;
}

View& ConfirmDialog(View& parent, std::string name, std::string title, std::string message, std::string confirmLabel,
                    std::string cancelLabel) {
  View& modal = ModalFrame(parent, std::move(name), std::move(title), {888, 640});
  View& body = *modal.Find("Panel/Body");
  Label(body, "Message", std::move(message), Body(), Inset(0, 0, 0, kButtonHeight + kMargin));
  float half = (888 - 2 * kMargin - kGap) / 2;
  SecondaryButton(body, "Cancel", std::move(cancelLabel), At({0, 1}, {half, kButtonHeight}, {0, 0}, {0, 1}));
  PrimaryButton(body, "Confirm", std::move(confirmLabel), At({1, 1}, {half, kButtonHeight}, {0, 0}, {1, 1}));
  return modal;
}

View& Loader(View& parent, std::string name) {
  View& loader = parent.CreateChild(std::move(name), RectTransform::Fill());
  // The light dim takes no taps: the loader never locks the screen.
  Panel(loader, "Dim", RectTransform::Fill(), kLightDim);
  View& panel = Panel(loader, "Panel", At({0.5f, 0.5f}, {840, 200}), kSurface, kPanelRadius, kLine, kOutline);
  RectTransform icon = At({0, 0.5f}, {104, 104}, {kMargin, 0}, {0, 0.5f});
  Picture(panel, "Spinner", "icons/spinner", icon).AddComponent<Spin>(300);
  Picture(panel, "Check", "icons/check", icon);
  Picture(panel, "Error", "icons/error", icon);
  TextStyle s = Body();
  s.valign = VAlign::Middle;
  Label(panel, "Message", "", s, Inset(kMargin + 104 + kGap + 8, 16, kMargin, 16));
  SetLoader(loader, "", 0);
  return loader;
}

void SetLoader(View& loader, const std::string& message, int icon) {
  if (View* m = loader.Find("Panel/Message")) m->GetComponent<Text>()->SetText(message);
  const char* names[] = {"Panel/Spinner", "Panel/Check", "Panel/Error"};
  for (int i = 0; i < 3; ++i)
    if (View* v = loader.Find(names[i])) v->SetActive(i == icon);
}

View& Banner(View& parent, std::string name, std::string title, std::string text) {
  View& banner = Panel(parent, std::move(name), RectTransform::Band(0, 200, kMargin), kRaised, kPanelRadius, kLine,
                       kOutline);
  banner.rect.offset = {0, kGap};
  banner.GetComponent<Image>()->raycastTarget = true;
  banner.AddComponent<Button>();
  Panel(banner, "Edge", At({0, 0.5f}, {14, 152}, {20, 0}, {0, 0.5f}), kAccent, 7);
  Picture(banner, "Icon", "icons/inbox", At({0, 0.5f}, {88, 88}, {64, 0}, {0, 0.5f}));
  TextStyle t = Style(kBodySize, kText, true);
  t.wrap = false;
  Label(banner, "Title", std::move(title), t, Inset(176, 28, kMargin, 104));
  Label(banner, "Text", std::move(text), Small(), Inset(176, 96, kMargin, 20));
  return banner;
}

// --- lists and fields --------------------------------------------------------------

View& ScrollList(View& parent, std::string name, const RectTransform& rect) {
  View& list = parent.CreateChild(std::move(name), rect);
  auto& scroll = list.AddComponent<ScrollView>();
  View& content = list.CreateChild("Content", RectTransform::Band(0, 0));
  auto& group = content.AddComponent<LayoutGroup>(LayoutKind::Vertical, kGap);
  group.fitContent = true;
  scroll.content = content;
  return list;
}

View& ListContent(View& scrollList) { return *scrollList.Find("Content"); }

View& ListRow(View& listContent, std::string name, float height) {
  return Panel(listContent, std::move(name), RectTransform::At({0, 0}, {0, std::max(height, kTouch)}), kSurface,
               kPanelRadius);
}

View& InputField(View& parent, std::string name, std::string placeholder, const RectTransform& rect,
                 size_t characterLimit) {
  View& field = Panel(parent, std::move(name), rect, kArena, kPanelRadius - 4, kLine, kOutline);
  field.GetComponent<Image>()->raycastTarget = true;
  auto& input = field.AddComponent<TextInput>();
  input.placeholder = std::move(placeholder);
  input.characterLimit = characterLimit;
  return field;
}

View& StatBar(View& parent, std::string name, std::string label, float fraction, Color color,
              const RectTransform& rect, std::string valueText) {
  View& bar = parent.CreateChild(std::move(name), rect);
  // Label and value columns take a share of a fixed-width bar, at most their full size.
  float width = rect.anchorMin.x == rect.anchorMax.x ? rect.size.x : 900;
  float labelW = std::clamp(width * 0.3f, 120.f, 260.f), valueW = std::clamp(width * 0.14f, 72.f, 120.f);
  TextStyle l = Small(kText);
  l.wrap = false;
  Label(bar, "Label", std::move(label), l, At({0, 0.5f}, {labelW, 48}, {0, 0}, {0, 0.5f}));
  View& track = Panel(bar, "Track", Inset(labelW + 20, 0, valueW + 16, 0), kArena, 16, kLine, kOutline);
  track.rect.anchorMin.y = track.rect.anchorMax.y = 0.5f;
  track.rect.pivot = {0, 0.5f};
  track.rect.size.y = 36;
  View& fill = Panel(track, "Fill", RectTransform::Fill(), color, 16);
  fill.GetComponent<Image>()->fillMethod = FillMethod::Horizontal;
  fill.AddComponent<SlideFill>(kBarSlideSeconds);
  TextStyle v = Number(kSmallSize, kText);
  v.align = HAlign::Right;
  v.wrap = false;
  Label(bar, "Value", std::move(valueText), v, At({1, 0.5f}, {valueW, 48}, {0, 0}, {1, 0.5f}));
  SetStatBar(bar, fraction, bar.Find("Value")->GetComponent<Text>()->text);
  return bar;
}

void SetStatBar(View& bar, float fraction, const std::string& valueText) {
  if (View* f = bar.Find("Track/Fill")) f->GetComponent<Image>()->SetFill(fraction);
  if (View* v = bar.Find("Value")) v->GetComponent<Text>()->SetText(valueText);
}

View& Badge(View& parent, std::string name, std::string text, Color color, const RectTransform& rect) {
  View& badge = Panel(parent, std::move(name), rect, color, 1000);
  // Dark text on light colours, light text on dark ones.
  float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  TextStyle s = Style(kCaptionSize, luma > 110 ? kArena : kText, true, HAlign::Center);
  s.uppercase = true;
  s.letterSpacing = 2;
  s.wrap = false;
  Label(badge, "Text", std::move(text), s, RectTransform::Fill());
  return badge;
}

}  // namespace Kit
