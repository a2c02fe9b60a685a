/*
 * Fills a store row from its pack, skipping each view the row lacks.
 */
#include "screens/cards/render_gear_pack.h"

#include "avatar/render_wrestler_gear.h"
#include "models/gear.h"
#include "platform/text.h"

void RenderGearPack::Render() {
  if (!gearPack) return;
  if (packTitle) packTitle->SetText(gearPack->title);
  if (packDescription) packDescription->SetText(gearPack->description);
  // empty() has to be tested before front(), which has no element to return on an empty list.
  if (packGearView && gearPack->gearPackGears && !gearPack->gearPackGears->empty() && gearPack->gearPackGears->front()) {
    packGearView->gear = gearPack->gearPackGears->front()->gear;
    packGearView->Render();
  }
}
