#pragma once
// The UI kit: builders of the pieces every screen is made of, in the look of
// theme.h. Each builder creates its views under `parent` and returns the
// piece's root; the children it makes carry the names given here, so scenes
// and automation scripts can find them by path ("ConfirmDialog/Confirm").
// Rects are placements inside the parent (see RectTransform).
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/rect.h"
#include "platform/text.h"

class View;
class Button;
class ScrollView;

namespace Kit {

// --- basic pieces -----------------------------------------------------------
// A coloured panel, rounded and optionally outlined.
View& Panel(View& parent, std::string name, const RectTransform& rect, Color color, float radius = 0,
            Color outline = {0, 0, 0, 0}, float outlineWidth = 0);
View& Label(View& parent, std::string name, std::string text, const TextStyle& style, const RectTransform& rect);
// An SVG picture by asset name ("icons/coins").
View& Picture(View& parent, std::string name, std::string sprite, const RectTransform& rect, Color tint = {});

// --- buttons ----------------------------------------------------------------
// Accent fill, white bold label, 120 high, rounded 24. Child: "Label".
View& PrimaryButton(View& parent, std::string name, std::string label, const RectTransform& rect);
// Raised surface with a line outline. Child: "Label".
View& SecondaryButton(View& parent, std::string name, std::string label, const RectTransform& rect);
// A round button around an icon (at least 96 across). Child: "Icon".
View& IconButton(View& parent, std::string name, std::string sprite, const RectTransform& rect,
                 Color fill = Color::Hex("#272B40"));
// The Button on a kit piece (its root).
Button& ButtonOf(View& piece);
// Greys a kit button out and stops it taking taps, or brings it back.
void SetButtonEnabled(View& piece, bool enabled);

// --- screens ----------------------------------------------------------------
// A full screen: arena background, a 160-high header band with the title in
// gold (and a "Back" icon button when `withBack`), and "Body" below it.
// Children: "Background", "Header" ("Title", "Back"), "Body".
View& ScreenFrame(View& parent, std::string name, std::string title, bool withBack = false);

struct TabSpec {
  std::string name;   // view name of the tab button
  std::string label;  // shown under the icon
  std::string icon;   // asset name
};
// The 180-high bar at the bottom with icon-and-label tabs. Each tab button
// has "Icon", "Label" and "Bar" (the accent bar above the selected tab).
View& TabBar(View& parent, std::string name, const std::vector<TabSpec>& tabs);
// Shows tab `index` as selected (accent icon, label and bar) and the rest at rest.
void SelectTab(View& tabBar, size_t index);

// --- pop-ups ----------------------------------------------------------------
// The screen dimmed to 70% black (blocking taps below) behind a rounded
// surface panel of `size` with a title and a close (x) button at its top right.
// Children: "Dim", "Panel" ("Title", "Close", "Body").
View& ModalFrame(View& parent, std::string name, std::string title, Vec2 size);
// A modal asking to confirm: message, "Confirm" (primary) and "Cancel"
// (secondary). Children as ModalFrame, plus "Panel/Body/Message",
// "Panel/Body/Confirm", "Panel/Body/Cancel".
View& ConfirmDialog(View& parent, std::string name, std::string title, std::string message,
                    std::string confirmLabel = "Confirm", std::string cancelLabel = "Cancel");

// The loader: a centred rounded panel with the spinner ("Spinner"), the check
// mark ("Check") or the error icon ("Error") beside "Message", over a light
// dim ("Dim") that does not block taps.
View& Loader(View& parent, std::string name);
// Shows the loader's message with icon 0 (spinner), 1 (check) or 2 (error).
void SetLoader(View& loader, const std::string& message, int icon);

// The banner at the top: surface with an accent edge, bold "Title" and muted
// "Text"; the whole banner is a button.
View& Banner(View& parent, std::string name, std::string title, std::string text);

// --- lists and fields --------------------------------------------------------
// A vertical scroll list filling `rect`: returns the scroll view's root; its
// "Content" child stacks rows 24 apart and grows with them.
View& ScrollList(View& parent, std::string name, const RectTransform& rect);
View& ListContent(View& scrollList);
// A row for a list: a surface panel `height` high. Add its content under it.
View& ListRow(View& listContent, std::string name, float height);
// A one-line text field with a placeholder. The root carries the TextInput.
View& InputField(View& parent, std::string name, std::string placeholder, const RectTransform& rect,
                 size_t characterLimit = 0);
// A labelled bar: "Label", "Track", "Track/Fill" (horizontal fill) and
// "Value". `fraction` is clamped to 0..1.
View& StatBar(View& parent, std::string name, std::string label, float fraction, Color color,
              const RectTransform& rect, std::string valueText = "");
void SetStatBar(View& bar, float fraction, const std::string& valueText);
// A small pill with a short text.
View& Badge(View& parent, std::string name, std::string text, Color color, const RectTransform& rect);

}  // namespace Kit
