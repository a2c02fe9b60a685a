#pragma once
// The rows of the shows area, each as wide as its list: a show card (picture,
// name, dates, entrants, a match types button and either a pick button or the
// preview and withdraw buttons), a recent show, a match of a card, a
// wrestler's match result, a kind of match and a show. Views are named after the
// fields; a button no field names after the operation it calls. What the
// rows' openers open is the area's binding (shows_scene.cpp).
#include <string>

class Button;
class MatchResultComponent;
class OpenShowCardDetailsModal;
class OpenShowMatchTypesModal;
class RenderMatchRecap;
class RenderRecentShow;
class RenderShowMatchTypeItem;
class ShowCardComponent;
class ShowItem;
class View;

// What the right of a show-card row offers.
enum class ShowCardRowButtons {
  Pick,               // "ShowCardSelectedEvent": the row reports its card
  PreviewOrWithdraw,  // previewBtn and withdrawBtn, one shown by the card's state
};

struct ShowCardRow {
  ShowCardComponent& row;
  OpenShowMatchTypesModal& matchTypes;
  Button* preview = nullptr;   // with PreviewOrWithdraw: bound by the caller
  Button* withdraw = nullptr;  // likewise
};
ShowCardRow BuildShowCardRow(View& root, ShowCardRowButtons buttons, const std::string& pickLabel = "Enter Show");

struct RecentShowRow {
  RenderRecentShow& row;
  OpenShowCardDetailsModal& details;
};
RecentShowRow BuildRecentShowRow(View& root);

RenderMatchRecap& BuildMatchRecapRow(View& root);
MatchResultComponent& BuildMatchResultRow(View& root);
RenderShowMatchTypeItem& BuildShowMatchTypeRow(View& root);

// A show of the all-shows list: picture, name, fee, and its match types button.
struct ShowRow {
  ShowItem& row;
  OpenShowMatchTypesModal& matchTypes;
};
ShowRow BuildShowRow(View& root);

// The row's panel, `height` high (its width is the list's), raised above the
// surface of the pop-ups that list most rows, or `onArena` for a screen's list.
void ShowRowPanel(View& root, float height, bool onArena = false);
// A transparent button over the whole row, under its content, named after the
// operation it runs.
Button& RowTapArea(View& root, const std::string& name);
