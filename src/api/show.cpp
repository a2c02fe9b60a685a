#include "api/show.h"

#include "api/reply_init.h"
#include "models/match.h"
#include "models/show.h"

// Each reply is built here once, where the models are complete types.
namespace API {
template class Reply<Show::GetShows::Response>;
template class Reply<Show::GetShowsToEnter::Response>;
template class Reply<Show::EnterShow::Response>;
template class Reply<Show::WithdrawFromShow::Response>;
template class Reply<Show::GetShowCardDetails::Response>;
template class Reply<Show::GetShowMatchTypes::Response>;
template class Reply<Show::GetRecentShows::Response>;
}  // namespace API
