#pragma once
// What a figure is made of: the four families, each with its wrapper, its
// bodies (field and body key) and the gear pieces of its "Gear" group (by
// key, bound in order to the family's gear fields). The gear keys are the
// pieces drawn under assets/gear/.
#include <string_view>
#include <vector>

#include "avatar/render_wrestler_avatar.h"

namespace Pieces {
using FigureSlot = Ref<View> RenderWrestlerAvatar::*;

struct BodyPart {
  std::string_view field;
  std::string_view key;
  FigureSlot slot;
};
struct GearPart {
  std::string_view key;
  FigureSlot slot;
};
struct FamilyParts {
  std::string_view wrapper;
  FigureSlot slot;
  std::vector<BodyPart> bodies;
  std::vector<GearPart> gear;
};

const std::vector<FamilyParts>& FigureFamilies();
}  // namespace Pieces
