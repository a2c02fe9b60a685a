#pragma once
// RenderUserRow: one player in the standings: the roster's name, its wins or
// earnings, and its place.
#include "platform/ptr.h"
#include "screens/community/standing_row.h"

namespace Models {
class UserSeasonStats;
}

class RenderUserRow : public StandingRow {
 public:
  Ptr<Models::UserSeasonStats> userSeasonStats;
  Ref<Text> userName;

  void Render();
};
