#pragma once
// RenderChampHistories: the list of a title's reigns in its history pop-up,
// one RenderChampionshipHistory row per reign in the order received, or the
// no-history view for an empty list. Render adds rows; the scene empties the
// list (ClearContainer) when the pop-up closes.
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/template.h"

class RenderChampHistories : public Component {
 public:
  Template champHistoryTemplate;  // a row carrying a RenderChampionshipHistory
  Ref<View> scrollListContent;
  Ref<View> noHistoryWrap;
  Events::RequestParent OnRequestParentEvent;  // declared; not raised

  void Render(const Array<Models::ChampionshipHistory>& championshipHistory);
  // Destroys every row.
  void ClearContainer();
  void Destroy() { GetView().Destroy(); }
};
