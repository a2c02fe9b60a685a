#pragma once
// StandingsComponent: the season's standings, of the players ("users") or of
// their wrestlers, ranked by the server by wins ("wins") or by earnings. It
// loads the top players by wins when it starts; each change of filter or
// type asks again, and choosing what is already chosen sends nothing. The
// scene feeds each list event to its list (emptied first).
//
// This screen shows no loader: a failed call only raises OnServerFailure or
// OnLogicFailure, and the lists keep what they showed.
#include <string>

#include "api/events.h"
#include "core/events.h"
#include "platform/component.h"
#include "platform/ref.h"

class RenderTopUsers;
class RenderTopWrestlers;

class StandingsComponent : public Component {
 public:
  static constexpr const char* kWins = "wins";
  static constexpr const char* kEarnings = "earnings";
  static constexpr const char* kUsers = "users";
  static constexpr const char* kWrestlers = "wrestlers";

  API::Events::ServerFailure OnServerFailure;
  API::Events::LogicFailure OnLogicFailure;
  Events::WrestlerSeasonStats OnGetTopWrestlersSuccessful;
  Events::UserSeasonStats OnGetTopUsersSuccessful;
  std::string filter = kWins;  // "wins" ranks by wins; any other value by earnings
  std::string type = kUsers;   // "users" shows players; any other value wrestlers
  Ref<View> wrestlersBtnOff, wrestlersBtnOn, playersBtnOff, playersBtnOn;
  Ref<View> winsBtnOff, winsBtnOn, earningsBtnOff, earningsBtnOn;
  Ref<RenderTopUsers> renderTopUsers;
  Ref<View> wrestlersScroller, playersScroller;
  Ref<RenderTopWrestlers> renderTopWrestlers;

  // Passes the filter to both lists, switches the buttons and the lists to
  // the type, and asks for that list.
  void Render();
  void SetFilter(const std::string& value);
  void SetType(const std::string& value);
  void AttemptGetTopUsers();
  void AttemptGetTopWrestlers();
  void Destroy() { GetView().Destroy(); }

 protected:
  void Start() override { Render(); }
};
