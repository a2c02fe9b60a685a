/*
 * Clones a row per pack into the list and relays each row's preview and buy events through this
 * component's own, so a listener subscribes in one place.
 */
#include "screens/cards/render_gear_packs.h"

#include "core/openers/parent_rule.h"
#include "core/view_helpers.h"
#include "models/gear.h"
#include "screens/cards/render_gear_pack.h"

void RenderGearPacks::Render(const Array<Models::GearPack>& gearPacks) {
  // Hidden before the early returns, so the message of an earlier empty list does not stay up.
  SetShown(noPacksWrap, false);
  if (!RequestParentOrRemove(*this, OnRequestParentEvent, ParentUIContainer)) return;
  if (!gearPacks || gearPacks->empty()) {
    SetShown(noPacksWrap, true);
    return;
  }
  CloneRows<RenderGearPack>(gearPackTemplate, scrollListContent, gearPacks,
                            [this](RenderGearPack& row, const Ptr<Models::GearPack>& pack) {
                              // The pack must be set before row.Render(), which returns at once
                              // without one.
                              row.gearPack = pack;
                              row.OnGearPackPreviewEvent.AddListener(*this, [this](Ptr<Models::GearPack> p) { PreviewPack(p); });
                              row.OnGearPackBuyEvent.AddListener(*this, [this](Ptr<Models::GearPack> p) { BuyPack(p); });
                              row.Render();
                            });
}

void RenderGearPacks::ClearContainer() {
  if (scrollListContent) scrollListContent->DestroyChildren();
}
