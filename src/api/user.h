#pragma once
// User calls: the current coin balance and season record of the player.
#include "api/call.h"
#include "models/fwd.h"

namespace API::User::GetCurrentBalance {
struct Payload : FormPayload<Payload> {};
struct Response : Reply<Response> {
  Ptr<Models::User> user;
  static constexpr auto Fields() { return std::tuple{API_SINGLE_MODEL("user", user)}; }
};
struct Request : CallRequest<"/api/user/getCurrentBalance", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace API::User::GetCurrentBalance
