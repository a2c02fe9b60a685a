#pragma once
// The made-up wrestlers and moves the gallery draws.
#include <string>
#include <vector>

#include "platform/ptr.h"

namespace Models {
class MoveCard;
class Wrestler;
}  // namespace Models

namespace GallerySamples {
// A move card: its id picks the picture, `type` its frame (2 a finisher),
// `style` the background of its wrestler type.
Ptr<Models::MoveCard> Move(int id, std::string name, int type, int style, int maxDamage);

struct WrestlerSample {
  Ptr<Models::Wrestler> wrestler;
  bool showStats = true;
  std::string caption;
};
// A champion who trains others, a battle-belt holder near her ceilings, a
// rookie shown without stats, a veteran at his ceilings.
std::vector<WrestlerSample> Wrestlers();
}  // namespace GallerySamples
