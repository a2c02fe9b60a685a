/*
 * Builds one scrolling list of sample sections. The repeated samples share a pattern: GridHeight
 * sizes a section before it is created, then Grid walks the items and calls back for the sample
 * and its caption at each position. Both must get the same count, columns, item size and caption
 * height, or the rows will not fit their section. Renderers are filled through their fields first
 * and drawn by Render afterwards. The motion samples stay live after building: a component on the
 * screen holds references to them, and the buttons replay their animations through it.
 */
#include "scenes/showcase/gallery.h"

#include <functional>
#include <string>
#include <vector>

#include "avatar/render_avatar_thumb.h"
#include "avatar/render_wrestler_avatar.h"
#include "avatar/render_wrestler_gear.h"
#include "avatar/wrestler_card_component.h"
#include "models/card.h"
#include "models/gear.h"
#include "models/wrestler.h"
#include "platform/app.h"
#include "platform/component.h"
#include "platform/layout_group.h"
#include "platform/view.h"
#include "replay/render_move_card.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/placement.h"
#include "scenes/kit/theme.h"
#include "scenes/pieces/figure.h"
#include "scenes/pieces/figure_parts.h"
#include "scenes/pieces/move_card.h"
#include "scenes/pieces/wrestler_card.h"
#include "scenes/showcase/gallery_samples.h"
#include "scenes/showcase/section.h"
#include "shared/picture_counts.h"

using namespace Theme;
using Kit::At;
using Kit::Inset;
using Showcase::kSectionTop;
using Showcase::Section;

namespace {
constexpr float kInner = Pieces::kCardWidth - 2 * kMargin;  // a row's width inside its margins
constexpr float kCaption = 44;      // one line under an item
constexpr float kTwoLines = 2 * 38;  // two lines

// Plays the motion samples: the figure is hit or attacks, the card drops in
// or is kicked away.
class GalleryComponent : public Component {
 public:
  // Both are references that may be empty, so the methods below test them before use and do
  // nothing without a target.
  Ref<RenderWrestlerAvatar> motionFigure;
  Ref<RenderMoveCard> motionCard;

  void Hit() {
    if (motionFigure) motionFigure->AnimateHit();
  }
  void Attack() {
    if (motionFigure) motionFigure->AnimateAttack();
  }
  // Besides replaying the entrance this renders the card, so Motion also uses it for the first
  // draw after filling in the card's fields.
  void Drop() {
    if (!motionCard) return;
    motionCard->AnimateCard();
    motionCard->Render();
  }
  void Kick() {
    if (motionCard) motionCard->AnimateKickout();
  }
};

// Items laid out `columns` to a row under a section's heading, each `item`
// big with a caption below. Returns the section's height.
float GridHeight(int count, int columns, Vec2 item, float caption = kCaption) {
  // Rounds up so that a part-filled last row still gets its space: 14 items in 2 columns give (14
  // + 1) / 2 = 7 rows, and 5 items in 4 columns give 8 / 4 = 2.
  int rows = (count + columns - 1) / columns;
  return kSectionTop + rows * (item.y + caption + kGap) + kGap;
}
// Calls place and caption with a zero-based index, row by row from the top left. Both run before
// Grid returns, so callers may capture their own locals by reference.
void Grid(View& row, int count, int columns, Vec2 item,
          const std::function<void(int i, const RectTransform& at)>& place,
          const std::function<std::string(int i)>& caption, float captionHeight = kCaption) {
  float cell = kInner / columns;
  for (int i = 0; i < count; ++i) {
    // The remainder picks the column and the quotient below picks the row: with 4 columns, item 5
    // lands in column 1 of row 1. Half of the spare cell width then centres the item in its cell.
    float x = kMargin + (i % columns) * cell + (cell - item.x) / 2;
    float y = kSectionTop + (i / columns) * (item.y + captionHeight + kGap);
    place(i, At({0, 0}, item, {x, y}, {0, 0}));
    TextStyle s = Caption();
    s.align = HAlign::Center;
    s.valign = VAlign::Top;
    // The caption spans the whole cell less 4 on either side, not just the item's width, so a long
    // name has more room than the sample above it.
    Kit::Label(row, "Caption" + std::to_string(i + 1), caption(i), s,
               At({0, 0}, {cell - 8, captionHeight}, {kMargin + (i % columns) * cell + 4, y + item.y + 4}, {0, 0}));
  }
}

void Heads(View& content) {
  const Vec2 item{180, 270};
  View& row = Section(content, "Heads", "Every head", GridHeight(PictureCounts::kHeads, 4, item));
  Grid(row, PictureCounts::kHeads, 4, item,
       [&row](int i, const RectTransform& at) {
         // Heads are numbered from 1 while the grid counts from 0, hence i + 1 in the name, the
         // look and the caption.
         Pieces::ShowFigure(row, "Head" + std::to_string(i + 1), at, {"technical", "", i + 1});
       },
       [](int i) { return "Head " + std::to_string(i + 1); });
}

void Bodies(View& content) {
  struct Body {
    std::string key, gear;
  };
  std::vector<Body> bodies;
  // Bodies are paired with gear of their own family. The remainder wraps round when a family has
  // more bodies than gear: with 3 pieces, the fourth body (b = 3) takes piece 0 again. A family
  // that has bodies therefore needs at least one piece of gear, as its count is the divisor.
  for (const auto& family : Pieces::FigureFamilies())
    for (size_t b = 0; b < family.bodies.size(); ++b)
      bodies.push_back({std::string(family.bodies[b].key), std::string(family.gear[b % family.gear.size()].key)});
  const Vec2 item{240, 360};
  const int count = static_cast<int>(bodies.size());
  View& row = Section(content, "Bodies", "Every body with its gear", GridHeight(count, 3, item, kTwoLines));
  // The caption holds the body key and the gear key on two lines, so kTwoLines goes to both
  // GridHeight and Grid.
  Grid(row, count, 3, item,
       [&row, &bodies](int i, const RectTransform& at) {
         // Heads cycle from 1 to kHeads and then start over, so the number of bodies may exceed
         // the number of heads.
         Pieces::ShowFigure(row, bodies[i].key, at, {bodies[i].key, bodies[i].gear, i % PictureCounts::kHeads + 1});
       },
       [&bodies](int i) { return bodies[i].key + "\n" + bodies[i].gear; }, kTwoLines);
}

void GearPreviews(View& content) {
  // Flattens the gear of the families into one list, keeping family order, so that the grid can
  // address a piece by a single index.
  std::vector<std::string> keys;
  for (const auto& family : Pieces::FigureFamilies())
    for (const auto& piece : family.gear) keys.emplace_back(piece.key);
  const Vec2 item{180, 270};
  View& row = Section(content, "Gear", "Every gear piece, previewed", GridHeight(static_cast<int>(keys.size()), 4, item));
  Grid(row, static_cast<int>(keys.size()), 4, item,
       [&row, &keys](int i, const RectTransform& at) {
         View& cell = row.CreateChild(keys[i], at);
         // RenderWrestlerGear draws onto a figure it is given, so the figure is made first and its
         // view handed over before Render.
         auto figure = Pieces::Figure(cell, "WrestlerAvatar", RectTransform::Fill());
         auto& preview = cell.AddComponent<RenderWrestlerGear>();
         preview.wrestlerAvatarObj = figure->GetView();
         // The avatar is built just to obtain the gear model for this key; the rest of it is not
         // used.
         preview.gear = Pieces::MakeAvatar({"", keys[i]})->gear;
         preview.Render();
       },
       [&keys](int i) { return keys[i]; });
}

void Belts(View& content) {
  // The last number in a look picks the belt: 1 in the two world title samples, 2 in the two
  // battle belt samples. Each belt is shown on an ordinary and a powerhouse body because the sizes
  // differ.
  struct Belt {
    const char* caption;
    Pieces::Look look;
  } belts[] = {{"World title", {"brawler", "B-VEST", 7, 1}},
               {"World, powerhouse", {"powera", "P-BOOTS", 3, 1}},
               {"Battle belt", {"highflyer", "HF-WRAPS", 5, 2}},
               {"Battle, powerhouse", {"powerc", "Cecil", 10, 2}}};
  const Vec2 item{200, 300};
  // The first 4 here and in Grid is the number of entries in belts, the second the number of
  // columns. Adding a belt means raising the first in both calls.
  View& row = Section(content, "Belts", "Both belts, both sizes", GridHeight(4, 4, item));
  Grid(row, 4, 4, item,
       [&row, &belts](int i, const RectTransform& at) {
         Pieces::ShowFigure(row, "Belt" + std::to_string(i + 1), at, belts[i].look);
       },
       [&belts](int i) { return belts[i].caption; });
}

void Thumbs(View& content) {
  const Vec2 item{120, 120};
  View& row = Section(content, "Thumbs", "Head thumbnails", GridHeight(PictureCounts::kHeads, 6, item));
  Grid(row, PictureCounts::kHeads, 6, item,
       [&row](int i, const RectTransform& at) {
         auto thumb = Pieces::Thumb(row, "Thumb" + std::to_string(i + 1), at);
         // The thumbnail takes its picture from the avatar, so the avatar is set before Render.
         thumb->wrestlerAvatar = Pieces::MakeAvatar({"", "", i + 1});
         thumb->Render();
       },
       [](int i) { return std::to_string(i + 1); });
}

void MoveCards(View& content) {
  // Rows are filled by position, and values left off the end keep the defaults below. The order of
  // the flags therefore matters: "Pin" needs false for showMax, escape and breakEscape before its
  // own true.
  struct Mode {
    const char* caption;
    int move;
    const char* name;
    int type, style, damage;
    bool showMax = false;
    bool escape = false, breakEscape = false, pin = false, breakPin = false, elimination = false;
    int gimmick = 0;
  } modes[] = {
      {"High-flyer", 1, "Flying Forearm", 1, 1, 8},
      {"Powerhouse", 2, "Big Boot", 1, 2, 9},
      {"Brawler", 3, "Haymaker", 1, 3, 11},
      {"Technical", 4, "German Suplex", 1, 4, 12},
      {"No type", 8, "Knife-Edge Chop", 1, 5, 6},
      {"With its maximum", 6, "Spinebuster", 1, 2, 10, true},
      {"Finisher", 9, "Shooting Star Press", 2, 1, 22},
      {"Finisher, maximum", 22, "Pile Driver", 2, 3, 19, true},
      {"Gimmick move", 0, "", 0, 0, 14, false, false, false, false, false, false, 1},
      {"Pin", 0, "", 0, 0, 0, false, false, false, true},
      {"Broken pin", 0, "", 0, 0, 0, false, false, false, false, true},
      {"Escape", 0, "", 0, 0, 0, false, true},
      {"Broken escape", 0, "", 0, 0, 0, false, false, true},
      {"Elimination", 0, "", 0, 0, 0, false, false, false, false, false, true},
  };
  // Taken from the table, so a new mode needs nothing more than a new row.
  const int count = static_cast<int>(std::size(modes));
  // At their own size, two to a row: the cards' texts are drawn as a player reads them.
  const Vec2 item{Pieces::kMoveCardWidth, Pieces::kMoveCardHeight};
  View& row = Section(content, "MoveCards", "Every move card mode", GridHeight(count, 2, item));
  Grid(row, count, 2, item,
       [&row, &modes, item](int i, const RectTransform& at) {
         const Mode& m = modes[i];
         Ref<RenderMoveCard> card = Pieces::ScaledMoveCard(row, "MoveCard" + std::to_string(i + 1), at, item.x);
         if (!card) return;
         // A move of 0 marks a mode without a move, such as a pin or an escape, and leaves
         // moveCard unset. Otherwise the maximum is set 6 above the damage, so "High-flyer" with 8
         // damage gets a maximum of 14.
         if (m.move) card->moveCard = GallerySamples::Move(m.move, m.name, m.type, m.style, m.damage + 6);
         card->damage = m.damage;
         card->showMaxDamage = m.showMax;
         card->isEscapeAttempt = m.escape;
         card->breakUpEscapeAttempt = m.breakEscape;
         card->isPinAttempt = m.pin;
         card->breakUpPinAttempt = m.breakPin;
         card->isEliminationAttempt = m.elimination;
         card->gimmickMoveCardID = m.gimmick;
         card->Render();
       },
       [&modes](int i) { return std::string(modes[i].caption); });
}

void WrestlerCards(View& content) {
  // This section holds just the heading. The cards are added to the list itself after it, at their
  // full width, so they take no part in its height.
  Section(content, "WrestlerCards", "Wrestler cards", kSectionTop - kGap);
  int n = 0;
  for (const auto& sample : GallerySamples::Wrestlers()) {
    // The number goes up for each sample, even when no card comes back, so a card's name matches
    // its sample's place in the list.
    auto card = Pieces::WrestlerCard(content, "WrestlerCard" + std::to_string(++n),
                                     At({0, 0}, {Pieces::kCardWidth, Pieces::kCardHeight}));
    if (!card) continue;
    card->wrestler = sample.wrestler;
    card->showStats = sample.showStats;
    card->Render();
  }
}

void Motion(View& content, GalleryComponent& gallery) {
  constexpr float kFigureH = Pieces::kMoveCardHeight;
  // The height adds up the heading, one row of samples, a gap, one row of buttons and a closing
  // gap; the buttons below are placed from the same terms.
  View& row = Section(content, "Motion", "Motion", kSectionTop + kFigureH + kGap + kTouch + kGap);
  // The figure is centred in the left half and the card in the right half.
  const float half = kInner / 2;
  gallery.motionFigure = Pieces::ShowFigure(
      row, "Figure", At({0, 0}, {320, kFigureH}, {kMargin + (half - 320) / 2, kSectionTop}, {0, 0}), {"powerb", "Avalanche", 4, 1});
  // The rectangle carries position alone; the width comes from the last argument, as
  // ScaledMoveCard sizes the card itself.
  gallery.motionCard = Pieces::ScaledMoveCard(
      row, "MoveCard", At({0, 0}, {0, 0}, {kMargin + half + (half - Pieces::kMoveCardWidth) / 2, kSectionTop}, {0, 0}),
      Pieces::kMoveCardWidth);
  if (gallery.motionCard) {
    gallery.motionCard->moveCard = GallerySamples::Move(17, "Powerbomb", 2, 2, 26);
    gallery.motionCard->damage = 24;
  }
  // Runs after the fields are filled, because it renders the card as well as dropping it in.
  gallery.Drop();
  struct Control {
    const char* name;
    const char* label;
    void (GalleryComponent::*run)();
  } controls[] = {{"Hit", "Hit", &GalleryComponent::Hit},
                  {"Attack", "Attack", &GalleryComponent::Attack},
                  {"Drop", "Drop in", &GalleryComponent::Drop},
                  {"Kick", "Kick out", &GalleryComponent::Kick}};
  // Four buttons and the three gaps between them fill the inner width exactly.
  const float w = (kInner - 3 * kGap) / 4;
  float x = kMargin;
  for (const Control& c : controls) {
    auto button = Kit::SecondaryButton(row, c.name, c.label, At({0, 0}, {w, kTouch}, {x, kSectionTop + kFigureH + kGap}, {0, 0}));
    // The method pointer is copied into the handler because the controls table is gone once Motion
    // returns, while the gallery component lives on with the screen.
    Kit::OnTap(button, gallery, [&gallery, run = c.run] { (gallery.*run)(); });
    x += w + kGap;
  }
}

void OtherArt(View& content) {
  View& row = Section(content, "Other", "Vacant figure and cage front", kSectionTop + 640 + kCaption + 2 * kGap);
  // The vacant figure is 450 tall beside 640-tall pictures, so it starts (640 - 450) / 2 = 95
  // lower to sit level with their middle; its caption follows at 95 + 450 = 545.
  Kit::Picture(row, "Vacant", "figures/vacant", At({0, 0}, {300, 450}, {kMargin + 40, kSectionTop + 95}, {0, 0}));
  Kit::Label(row, "VacantCaption", "Vacant", Caption(), At({0, 0}, {300, kCaption}, {kMargin + 40, kSectionTop + 545}, {0, 0}))
      .text.style.align = HAlign::Center;
  Kit::Picture(row, "Ring", "rings/1", At({1, 0}, {360, 640}, {-kMargin - 40, kSectionTop}, {1, 0}));
  // Uses the same rectangle as the ring and is created after it, so the cage is drawn over the
  // ring.
  Kit::Picture(row, "CageFront", "overlays/cage_front", At({1, 0}, {360, 640}, {-kMargin - 40, kSectionTop}, {1, 0}));
  Kit::Label(row, "CageCaption", "Cage front", Caption(), At({1, 0}, {360, kCaption}, {-kMargin - 40, kSectionTop + 640}, {1, 0}))
      .text.style.align = HAlign::Center;
}
}  // namespace

void BuildGallery(View& root) {
  auto screen = Kit::ScreenFrame(root, "Gallery", "Gallery");
  // The component is added before the sections because Motion stores its samples in it and binds
  // its buttons to it.
  auto& gallery = screen.view.AddComponent<GalleryComponent>();
  auto list = Kit::ScrollList(screen.body, "List", Inset(kMargin, kGap, kMargin, kGap));
  list.layout.padding = 0;
  // The order of these calls is the order of the sections down the list.
  Heads(list.content);
  Bodies(list.content);
  GearPreviews(list.content);
  Belts(list.content);
  Thumbs(list.content);
  MoveCards(list.content);
  WrestlerCards(list.content);
  Motion(list.content, gallery);
  OtherArt(list.content);
}

void RegisterGallery(App& app) { app.RegisterScene(kGalleryScene, BuildGallery); }
