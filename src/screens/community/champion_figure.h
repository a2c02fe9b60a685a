#pragma once
// What the community screens do with a title holder's figure: the figure on
// `avatarView` (a view carrying a RenderWrestlerAvatar) takes `wrestler`'s
// avatar, is shown and drawn. The belt it wears is the one the view was made
// with, so the world champion's and the battle champion's figures keep their
// own whatever the wrestler record says.
#include "platform/ptr.h"
#include "platform/ref.h"

class View;
namespace Models {
class Wrestler;
}

void ShowChampionFigure(const Ref<View>& avatarView, const Ptr<Models::Wrestler>& wrestler);
