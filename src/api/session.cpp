#include "api/session.h"

#include "api/reply_init.h"
#include "models/user.h"

// Each reply is built here once, where the models are complete types.
namespace API {
template class Reply<Session::UserResponse>;
}  // namespace API
