#include "api/match.h"

#include "api/reply_init.h"
#include "models/match.h"

// Each reply is built here once, where the models are complete types.
namespace API {
template class Reply<Match::GetMatchDetails::Response>;
}  // namespace API
