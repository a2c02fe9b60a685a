#pragma once
// The wrestler card as a template, and the stat bars and type icon it is made
// of, which the profile, training and match screens use on their own. Views
// are named after the components' fields.
#include <string>

#include "platform/rect.h"
#include "platform/ref.h"

class RenderWrestlerStats;
class RenderWrestlerType;
class Template;
class View;
class WrestlerCardComponent;

namespace Pieces {
// The card's size in a list (its rows are the list's width).
inline constexpr float kCardWidth = 984, kCardHeight = 480;
// The four bars, one row each, fit this height.
inline constexpr float kStatBarRowHeight = 64, kStatBarRowGap = 12;
inline constexpr float kStatBarsHeight = 4 * kStatBarRowHeight + 3 * kStatBarRowGap;

// Four labelled bars (technical, high-flying, brawling, powerhouse), each
// with its level number and one Good, Warn or Full marker.
RenderWrestlerStats& StatBars(View& parent, std::string name, const RectTransform& rect);
// The four style icons in one place, one shown at a time.
RenderWrestlerType& TypeIcon(View& parent, std::string name, const RectTransform& rect);

// Root: a surface panel that is the card's button (it raises the card's
// selection); children "wrestleName", "popText", "trainerIcon",
// "wrestlerTypeView", "wrestlerAvatarView" and "wrestlerStatsView".
const Template& WrestlerCardTemplate();
Ref<WrestlerCardComponent> WrestlerCard(View& parent, std::string name, const RectTransform& rect);
}  // namespace Pieces
