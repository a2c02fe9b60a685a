#pragma once
// RecentShowsModal: the show cards that have taken place, newest first (the
// scene feeds OnGetShowCards to RenderRecentShows); each opens its details.
#include "api/events.h"
#include "core/events.h"
#include "core/opened_screens.h"

class RecentShowsModal : public RecentShowsModalBase {
 public:
  static constexpr const char* kGetting = "Getting recent shows...";
  static constexpr const char* kComplete = "Complete.";

  Events::ShowCards OnGetShowCards;
  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  API::Events::CoinFailure OnCoinFailure;  // declared; never raised

  void Render() override { AttemptGetRecentShows(); }
  void AttemptGetRecentShows();
  void Destroy() { GetView().Destroy(); }
};
