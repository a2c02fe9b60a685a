#pragma once
// RenderGearPacks: the store's list of gear packs. It clones one
// RenderGearPack row per pack into its list content, passes a row's preview
// and buy on with the pack, and shows its empty view for an empty list.
// Render adds rows; the scene empties the list first (ClearContainer).
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderGearPacks : public Component {
 public:
  Ref<View> ParentUIContainer;
  Template gearPackTemplate;  // a row carrying a RenderGearPack
  Ref<View> scrollListContent;
  Ref<View> noPacksWrap;
  Events::RequestParent OnRequestParentEvent;
  ::GearPackPreviewEvent OnGearPackPreviewEvent;
  ::GearPackBuyEvent OnGearPackBuyEvent;

  // Asks for its container first (the opener's rule: the shell's Panel when
  // nobody answers); without any container it removes itself.
  void Render(const Array<Models::GearPack>& gearPacks);
  void ClearContainer();
  void PreviewPack(const Ptr<Models::GearPack>& pack) { OnGearPackPreviewEvent.Invoke(pack); }
  void BuyPack(const Ptr<Models::GearPack>& pack) { OnGearPackBuyEvent.Invoke(pack); }
  void Destroy() { GetView().Destroy(); }
};
