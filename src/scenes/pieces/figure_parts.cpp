/*
 * Ties the view names and sprite keys of each family to the RenderWrestlerAvatar fields they fill,
 * as one table of member pointers that BuildFigure walks to create and bind the views.
 */
#include "scenes/pieces/figure_parts.h"

namespace Pieces {
using R = RenderWrestlerAvatar;

const std::vector<FamilyParts>& FigureFamilies() {
  // Built on the first call and kept, so the returned reference stays valid. The string_views
  // point at literals; a key built at run time would dangle. Body key "powera" gives the sprites
  // bodies/powera_skin and bodies/powera.
  static const std::vector<FamilyParts> families = {
      {"powerhouseWrapper",
       &R::powerhouseWrapper,
       {{"powerBodyA", "powera", &R::powerBodyA}, {"powerBodyB", "powerb", &R::powerBodyB}, {"powerBodyC", "powerc", &R::powerBodyC}},
       {{"P-STRAPS", &R::powerGearA}, {"P-BOOTS", &R::powerGearB}, {"Avalanche", &R::powerGearC}, {"Cecil", &R::powerGearD}}},
      {"technicalWrapper",
       &R::technicalWrapper,
       {{"techBody", "technical", &R::techBody}, {"techBodyB", "technicalb", &R::techBodyB}},
       {{"T-KNEEPADS", &R::techGearA}, {"T-ELBOWPADS", &R::techGearB}, {"T-JACKET", &R::techGearC}}},
      {"hfWrapper",
       &R::hfWrapper,
       {{"hfBody", "highflyer", &R::hfBody}, {"hfBodyB", "highflyerb", &R::hfBodyB}},
       {{"HF-MANTLE", &R::hfGearA}, {"HF-TIGHTS", &R::hfGearB}, {"HF-WRAPS", &R::hfGearC}}},
      {"brawlerWrapper",
       &R::brawlerWrapper,
       {{"brawlerBody", "brawler", &R::brawlerBody}, {"brawlerBodyB", "brawlerb", &R::brawlerBodyB}},
       {{"B-VEST", &R::brawlerGearA}, {"B-TAPE", &R::brawlerGearB}, {"B-BOOTS", &R::brawlerGearC}}},
  };
  return families;
}
}  // namespace Pieces
