#pragma once
// The failure events that screens raise after a server call: a server failure
// carries nothing, a logic or coin failure carries the reply envelope so the
// listener can show the server's message.
#include "api/http_response.h"
#include "platform/event.h"
#include "platform/ptr.h"

namespace API::Events {
using ServerFailure = Event<>;
using LogicFailure = Event<Ptr<HttpResponse>>;
using CoinFailure = Event<Ptr<HttpResponse>>;
}  // namespace API::Events
