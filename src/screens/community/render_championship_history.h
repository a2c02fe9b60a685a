#pragma once
// RenderChampionshipHistory: one reign of a title: the champion's name and
// figure, the start and end dates, the defenses, and the button that replays
// the match that won the title (shown only for a match id above 0).
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class Text;
namespace Models {
class ChampionshipHistory;
}

class RenderChampionshipHistory : public Component {
 public:
  Ptr<Models::ChampionshipHistory> championshipHistory;
  Ref<Text> wrestlerName, startDateText, endDateText, defenseTotalText;
  Ref<View> championAvatar;  // carries a RenderWrestlerAvatar, made with its belt
  Ref<View> matchBtn;

  void Render();
  // The replay button: closes every opened screen, then plays the match.
  void CallMatchViewer();
  void Destroy() { GetView().Destroy(); }
};
