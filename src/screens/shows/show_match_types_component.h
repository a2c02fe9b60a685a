#pragma once
// ShowMatchTypesComponent: the kinds of match a show holds, one row each
// (RenderShowMatchTypeItem). It fetches them for the show the opener set,
// without any loader text; only a refusal shows its message.
#include "api/events.h"
#include "core/opened_screens.h"
#include "platform/ref.h"
#include "platform/template.h"

class ShowMatchTypesComponent : public ShowMatchTypesComponentBase {
 public:
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  API::Events::CoinFailure OnCoinFailure;  // declared; never raised
  Template showMatchTypeTemplate;          // a row carrying a RenderShowMatchTypeItem
  Ref<View> scrollListContent;

  void Render() override { AttemptGetShowMatchTypes(); }
  // Without a show nothing is fetched (with a warning).
  void AttemptGetShowMatchTypes();
  void Destroy() { GetView().Destroy(); }
};
