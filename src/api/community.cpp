#include "api/community.h"

#include "api/reply_init.h"
#include "models/show.h"
#include "models/wrestler.h"

// Each reply is built here once, where the models are complete types.
namespace API {
template class Reply<Community::GetCommunityOverview::Response>;
template class Reply<Community::GetBattleChampionHistory::Response>;
template class Reply<Community::GetWorldChampionshipHistory::Response>;
}  // namespace API
