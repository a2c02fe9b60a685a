#pragma once
// The children of a ring wrestler view and of the winner plate, reached by
// the exact names the ring's template gives them. Every helper tolerates a
// view that is gone or a child that is missing: it then does nothing.
#include <string>
#include <string_view>

#include "platform/ref.h"
#include "platform/view.h"

class RenderMoveCard;
class RenderWrestlerAvatar;
class RenderWrestlerStats;

namespace RingParts {

inline constexpr const char* kAvatar = "WrestlerAvatar";
inline constexpr const char* kName = "NamePlate/Name";
inline constexpr const char* kHPBar = "NamePlate/HPBar";
inline constexpr const char* kStats = "NamePlate/Stats";
inline constexpr const char* kMomentumBar = "NamePlate/Momentum/MomentumBar";
inline constexpr const char* kAttackDot = "NamePlate/AttackDot";
inline constexpr const char* kDefendDot = "NamePlate/DefendDot";
inline constexpr const char* kMoveCard = "MoveCard";
inline constexpr const char* kDamageIndicator = "DamageIndicator";
inline constexpr const char* kDamage = "Damage";
inline constexpr const char* kDamageText = "Damage/DamageText";
inline constexpr const char* kWinnerName = "WinnerNamePlate/WinnerName";

// The child at `path`, or null.
View* Part(const Ref<View>& view, std::string_view path);
void Show(const Ref<View>& view, std::string_view path, bool shown);
// Sets the fill of the image at `path`; the image keeps it within 0..1.
void SetFill(const Ref<View>& view, std::string_view path, float fill);
void SetText(const Ref<View>& view, std::string_view path, const std::string& text);

// The move card view on the "MoveCard" child, the figure on the
// "WrestlerAvatar" child, the stat bars on "NamePlate/Stats".
RenderMoveCard* Card(const Ref<View>& view);
RenderWrestlerAvatar* Avatar(const Ref<View>& view);
RenderWrestlerStats* Stats(const Ref<View>& view);

// Shows one of the special cards on a wrestler: sets the card's mode flag,
// shows the "MoveCard" child, marks the card to drop in when `animate`, and
// renders it.
void ShowCardMode(const Ref<View>& view, bool RenderMoveCard::*mode, bool animate);
// Returns the wrestler's card to blank.
void ResetCard(const Ref<View>& view);
// Hides the wrestler's "MoveCard" child and returns its card to blank.
void HideCard(const Ref<View>& view);
// The markers of a step: the attacker's "AttackDot" and the defender's "DefendDot".
void ShowDots(const Ref<View>& attacker, const Ref<View>& defender, bool shown);

}  // namespace RingParts
