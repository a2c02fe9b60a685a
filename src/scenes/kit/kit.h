#pragma once
// The UI kit: builders of the pieces every screen is made of, in the look of
// theme.h. Each builder creates its views under `parent` and returns a typed
// handle: the piece's root view and the children a screen binds (a label's
// Text, a button's Button, a list's content), so scenes set their components'
// fields and bind taps without looking children up by name. The children
// still carry the names given here ("ConfirmDialog/Panel/Body/Confirm"):
// view paths are what automation scripts and end-to-end tests read.
//
// A handle's references are valid as long as the piece lives. Use them while
// building; a component that keeps a child for later stores it in a Ref.
// Every handle converts to its root View&, so a handle can be the parent of
// the next piece. Rects are placements inside the parent (see RectTransform).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/event.h"
#include "platform/rect.h"
#include "platform/text.h"

class View;
class Button;
class Image;
class LayoutGroup;
class Object;
class ScrollView;
class TextInput;

namespace Kit {

// --- handles ------------------------------------------------------------------
// The root of a piece. Converts to View& so it can be passed on as a parent.
struct Piece {
  View& view;
  operator View&() const { return view; }
};
// A panel or a picture: its Image.
struct ImageHandle : Piece {
  Image& image;
};
struct LabelHandle : Piece {
  Text& text;
};
// A primary or secondary button: its fill and its "Label".
struct ButtonHandle : Piece {
  Button& button;
  Image& image;
  LabelHandle label;
};
// A round button: its fill and its "Icon".
struct IconButtonHandle : Piece {
  Button& button;
  Image& image;
  ImageHandle icon;
};
struct ScreenFrameHandle : Piece {
  ImageHandle background;
  ImageHandle header;
  LabelHandle title;
  std::optional<IconButtonHandle> back;  // only with `withBack`
  View& body;
};
struct TabHandle : Piece {
  Button& button;
  ImageHandle bar;
  ImageHandle icon;
  LabelHandle label;
};
struct TabBarHandle : Piece {
  View& row;  // "Tabs", the row holding the tab buttons
  std::vector<TabHandle> tabs;
};
struct ModalHandle : Piece {
  ImageHandle dim;
  ImageHandle panel;
  LabelHandle title;
  IconButtonHandle close;
  View& body;
};
struct ConfirmHandle : ModalHandle {
  LabelHandle message;
  ButtonHandle confirm;
  ButtonHandle cancel;
};
struct LoaderHandle : Piece {
  ImageHandle panel;
  ImageHandle spinner;
  ImageHandle check;
  ImageHandle error;
  LabelHandle message;
};
struct BannerHandle : Piece {
  Button& button;
  Image& image;
  LabelHandle title;
  LabelHandle text;
};
struct ScrollListHandle : Piece {
  ScrollView& scroll;
  View& content;  // "Content": add rows here
  LayoutGroup& layout;
};
struct InputFieldHandle : Piece {
  TextInput& input;
  Image& image;
};
struct StatBarHandle : Piece {
  LabelHandle label;
  ImageHandle track;
  ImageHandle fill;
  LabelHandle value;
};
struct BadgeHandle : Piece {
  Image& image;
  LabelHandle text;
};

// --- taps -------------------------------------------------------------------
// Runs `fn` on every tap of `button` for as long as `owner` (the screen's
// component or view) lives: a tap after the owner is destroyed calls nothing,
// so no callback outlives its screen. The one way scenes bind a tap.
ListenerId OnTap(Button& button, const Object& owner, std::function<void()> fn);
// The same for any handle of a piece that is a button.
template <class P>
  requires requires(const P& p) { p.button; }
ListenerId OnTap(const P& piece, const Object& owner, std::function<void()> fn) {
  return OnTap(piece.button, owner, std::move(fn));
}

// --- basic pieces -----------------------------------------------------------
// A coloured panel, rounded and optionally outlined.
ImageHandle Panel(View& parent, std::string name, const RectTransform& rect, Color color, float radius = 0,
                  Color outline = {0, 0, 0, 0}, float outlineWidth = 0);
LabelHandle Label(View& parent, std::string name, std::string text, const TextStyle& style, const RectTransform& rect);
// An SVG picture by asset name ("icons/coins").
ImageHandle Picture(View& parent, std::string name, std::string sprite, const RectTransform& rect, Color tint = {});

// --- buttons ----------------------------------------------------------------
// Accent fill, white bold label, 144 high, rounded 24. Child: "Label".
ButtonHandle PrimaryButton(View& parent, std::string name, std::string label, const RectTransform& rect);
// Raised surface with a line outline. Child: "Label".
ButtonHandle SecondaryButton(View& parent, std::string name, std::string label, const RectTransform& rect);
// A round button around an icon (at least 132 across). Child: "Icon".
IconButtonHandle IconButton(View& parent, std::string name, std::string sprite, const RectTransform& rect,
                            Color fill = Color::Hex("#272B40"));
// Greys a kit button out and stops it taking taps, or brings it back.
void SetButtonEnabled(View& piece, bool enabled);

// --- screens ----------------------------------------------------------------
// A full screen: arena background, a 160-high header band with the title in
// gold (and a "Back" icon button when `withBack`), and "Body" below it.
// Children: "Background", "Header" ("Title", "Back"), "Body".
ScreenFrameHandle ScreenFrame(View& parent, std::string name, std::string title, bool withBack = false);

struct TabSpec {
  std::string name;   // view name of the tab button
  std::string label;  // shown under the icon
  std::string icon;   // asset name
};
// The 180-high bar at the bottom with icon-and-label tabs. Each tab button
// has "Icon", "Label" and "Bar" (the accent bar above the selected tab).
TabBarHandle TabBar(View& parent, std::string name, const std::vector<TabSpec>& tabs);
// Shows tab `index` as selected (accent icon, label and bar) and the rest at rest.
void SelectTab(View& tabBar, size_t index);

// --- pop-ups ----------------------------------------------------------------
// The screen dimmed to 70% black (blocking taps below) behind a rounded
// surface panel of `size` with a title and a close (x) button at its top right.
// Children: "Dim", "Panel" ("Title", "Close", "Body").
ModalHandle ModalFrame(View& parent, std::string name, std::string title, Vec2 size);
// A modal asking to confirm: message, "Confirm" (primary) and "Cancel"
// (secondary). Children as ModalFrame, plus "Panel/Body/Message",
// "Panel/Body/Confirm", "Panel/Body/Cancel".
ConfirmHandle ConfirmDialog(View& parent, std::string name, std::string title, std::string message,
                            std::string confirmLabel = "Confirm", std::string cancelLabel = "Cancel");

// The loader: a centred rounded panel with the spinner ("Spinner"), the check
// mark ("Check") or the error icon ("Error") beside "Message", over a light
// dim ("Dim") that does not block taps.
LoaderHandle Loader(View& parent, std::string name);
// Shows the loader's message with icon 0 (spinner), 1 (check) or 2 (error).
void SetLoader(View& loader, const std::string& message, int icon);

// The banner at the top: surface with an accent edge, bold "Title" and muted
// "Text"; the whole banner is a button.
BannerHandle Banner(View& parent, std::string name, std::string title, std::string text);

// --- lists and fields --------------------------------------------------------
// What an empty list shows, filling `parent` from its top: a picture in a
// round spot, a heading and one hint line, with room below (from 660 down)
// for a button that leads to the fix. Children: "Spot", "Picture",
// "Heading", "Hint".
View& EmptyState(View& parent, std::string name, std::string picture, std::string heading, std::string hint);

// A vertical scroll list filling `rect`; its "Content" child stacks rows 24
// apart and grows with them.
ScrollListHandle ScrollList(View& parent, std::string name, const RectTransform& rect);
// A vertical scroll over a grid filling `rect`: cells of `cell`, `spacing`
// apart, as many to a row as fit the width, placed in "Content". The content
// does not size itself: its height (rect.size.y) is the screen's to set, and
// the scroll still reaches every cell placed below it.
ScrollListHandle ScrollGrid(View& parent, std::string name, const RectTransform& rect, Vec2 cell, float spacing);
// A row for a list: a surface panel `height` high. Add its content under it.
ImageHandle ListRow(View& listContent, std::string name, float height);
// A one-line text field with a placeholder. The root carries the TextInput.
InputFieldHandle InputField(View& parent, std::string name, std::string placeholder, const RectTransform& rect,
                            size_t characterLimit = 0);
// A labelled bar: "Label", "Track", "Track/Fill" (horizontal fill) and
// "Value". `fraction` is clamped to 0..1.
StatBarHandle StatBar(View& parent, std::string name, std::string label, float fraction, Color color,
                      const RectTransform& rect, std::string valueText = "");
void SetStatBar(View& bar, float fraction, const std::string& valueText);
// A small pill with a short text. Child: "Text".
BadgeHandle Badge(View& parent, std::string name, std::string text, Color color, const RectTransform& rect);

}  // namespace Kit
