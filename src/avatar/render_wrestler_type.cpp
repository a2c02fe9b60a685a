/*
 * Hides all four icons before looking at the type, so a missing type or an unlisted id cannot
 * leave the previous wrestler's icon on show.
 */
#include "avatar/render_wrestler_type.h"

#include "core/view_helpers.h"
#include "models/wrestler.h"

void RenderWrestlerType::Render() {
  for (const Ref<View>* icon : {&technicalIcon, &brawlerIcon, &highflyerIcon, &powerhouseIcon}) SetShown(*icon, false);
  if (!wrestlerType) return;
  switch (wrestlerType->id) {
    case 1: SetShown(highflyerIcon, true); break;
    case 2: SetShown(powerhouseIcon, true); break;
    case 3: SetShown(brawlerIcon, true); break;
    case 4: SetShown(technicalIcon, true); break;
    default: break;
  }
}

void RenderWrestlerType::Destroy() { GetView().Destroy(); }
