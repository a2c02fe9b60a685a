/*
 * Gathers the registration of the wrestler routes, split by subject, into one call.
 */
#include "gameserver/handlers/wrestler_calls.h"

#include "gameserver/http/router.h"

namespace GameServer {

void AddWrestlerCalls(Router& router) {
  AddRosterCalls(router);
  AddTrainerCalls(router);
  AddPromoCalls(router);
}

}  // namespace GameServer
