#pragma once
// Pieces the community screens share: a title holder's figure, made with the
// belt of its title (`champion` 1 the world title, 2 the battle belt) and
// hidden until a holder is drawn on it, and a reign's row in a title's
// history: the figure, the name, when the reign began and ended, its
// defenses, and "Watch" for the match that won it.
#include <string>

#include "platform/rect.h"
#include "platform/ref.h"

class RenderChampionshipHistory;
class View;

Ref<View> ChampionFigure(View& parent, std::string name, const RectTransform& rect, int champion);

RenderChampionshipHistory& BuildChampionHistoryRow(View& root, int champion);
