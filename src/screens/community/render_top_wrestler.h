#pragma once
// RenderTopWrestler: one wrestler in the standings: its card (without stat
// bars), the name of the player who owns it, its wins or earnings, and its
// place.
#include "platform/ptr.h"
#include "screens/community/standing_row.h"

namespace Models {
class WrestlerSeasonStats;
}

class RenderTopWrestler : public StandingRow {
 public:
  Ptr<Models::WrestlerSeasonStats> wrestlerSeasonStats;
  Ref<View> wrestlerCardView;  // carries a WrestlerCardComponent
  Ref<Text> playerNameText;

  void Render();
};
