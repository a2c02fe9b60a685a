#pragma once
// The wrestler's figure and the head thumbnail as templates. The figure's
// root carries a RenderWrestlerAvatar, its Animator and the tweens of its
// triggers ("isHit" shakes it, "isAttacking" lunges it); every head, body,
// gear piece and belt is a hidden child named after its field (gear pieces
// after their keys, heads after their ids under "heads").
#include <string>

#include "platform/ptr.h"
#include "platform/rect.h"
#include "platform/ref.h"

class RenderAvatarThumb;
class RenderWrestlerAvatar;
class Template;
class View;
namespace Models {
class WrestlerAvatar;
}

namespace Pieces {
// Figures are drawn on a 400 x 600 canvas: place them at that aspect.
inline constexpr float kFigureWidth = 400, kFigureHeight = 600;
// How far an attack lunges the figure (to the right; a ring that knows where
// the defender stands turns it round).
inline constexpr float kLungeDistance = 120;

const Template& WrestlerAvatarTemplate();
// A round head thumbnail; its root carries a RenderAvatarThumb.
const Template& AvatarThumbTemplate();

Ref<RenderWrestlerAvatar> Figure(View& parent, std::string name, const RectTransform& rect);
Ref<RenderAvatarThumb> Thumb(View& parent, std::string name, const RectTransform& rect);

// A figure's keys for the scenes' own figures (story pages, samples): no
// head when `head` is 0, no gear piece when `gear` is empty.
struct Look {
  std::string body;
  std::string gear;
  int head = 0;
  int champion = 0;  // 0 none, 1 world, 2 battle belt
};
Ptr<Models::WrestlerAvatar> MakeAvatar(const Look& look);
// Places a figure and draws `look` on it.
Ref<RenderWrestlerAvatar> ShowFigure(View& parent, std::string name, const RectTransform& rect, const Look& look);
}  // namespace Pieces
