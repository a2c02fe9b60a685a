#pragma once
// MatchResultsModal: a wrestler's match results, won or lost, each opening
// its replay (the scene feeds OnGetMatchResults to RenderMatchResults). The
// results come with the wrestler: nothing is fetched.
#include "core/events.h"
#include "core/opened_screens.h"

class MatchResultsModal : public MatchResultsModalBase {
 public:
  Events::MatchResults OnGetMatchResults;

  // Publishes the wrestler's results (an unset list without a wrestler).
  void Render() override;
  void Destroy() { GetView().Destroy(); }
};
