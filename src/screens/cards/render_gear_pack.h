#pragma once
// RenderGearPack: one gear pack of the store: its title and its description
// (which tells the price), with a button to preview its pieces and one to
// buy it; each raises its event with the pack. Where the row has a gear
// view, the pack's first piece is shown on it.
#include "core/events.h"
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class RenderWrestlerGear;
class Text;

class RenderGearPack : public Component {
 public:
  Ptr<Models::GearPack> gearPack;
  Ref<Text> packTitle;
  Ref<Text> packDescription;
  Ref<RenderWrestlerGear> packGearView;  // ours
  ::GearPackPreviewEvent OnGearPackPreviewEvent;
  ::GearPackBuyEvent OnGearPackBuyEvent;

  // Nothing while the pack is missing.
  void Render();
  void PreviewPack() { OnGearPackPreviewEvent.Invoke(gearPack); }
  void BuyPack() { OnGearPackBuyEvent.Invoke(gearPack); }
  void Destroy() { GetView().Destroy(); }
};
