#include "api/standings.h"

#include "api/reply_init.h"
#include "models/user.h"
#include "models/wrestler.h"

// Each reply is built here once, where the models are complete types.
namespace API {
template class Reply<Standings::GetTopUsers::Response>;
template class Reply<Standings::GetTopWrestlers::Response>;
}  // namespace API
