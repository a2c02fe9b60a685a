#pragma once
// What a row of the standings shows beside its player or wrestler: the wins
// or the earnings (whichever the list ranks by), and its place: a medal for
// the first three, the number for the rest. RenderUserRow and
// RenderTopWrestler are both standing rows.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

class Text;

class StandingRow : public Component {
 public:
  static constexpr const char* kWins = "wins";

  Ref<View> earningsWrap;
  Ref<Text> earningsText;
  Ref<View> winsWrap;
  Ref<Text> winsText;
  Ref<Text> rankText;
  Ref<View> firstRank, secondRank, thirdRank, otherRank;
  std::string filter = kWins;  // "wins" shows the wins; any other value the earnings
  int32_t rank = 0;

  void Destroy() { GetView().Destroy(); }

 protected:
  // Hides both figures and every rank marker.
  void HideStanding();
  // Shows the wins or the earnings ("n0") and the rank's marker.
  void ShowStanding(int32_t wins, int32_t earnings);
};
