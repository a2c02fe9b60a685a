#pragma once
// How a screen runs one of its server calls: the call's request component
// sits on the screen's own view (placed there by the scene), so the screen
// finds it by type and executes it with the call's arguments and its three
// callbacks. A view without that component is a mistake of the scene; it is
// logged as "<view> has no <Call> request component." and nothing is sent.
//
//   ExecuteCall<API::Wrestler::HireWrestler::Request>(*this, offer->id,
//       onParsed, onServerFailure, onLogicFailure);
#include <string_view>
#include <utility>

#include "platform/component.h"

// Logs the missing request component of the call at `path` on `owner`'s view.
void WarnMissingRequest(const Component& owner, std::string_view path);

// Runs `Request` found on `owner`'s view with `arguments` (the call's
// arguments, then its callbacks, as Request::Execute takes them). Returns
// whether the call was started.
template <class Request, class... A>
bool ExecuteCall(const Component& owner, A&&... arguments) {
  auto* request = owner.GetComponent<Request>();
  if (!request) {
    WarnMissingRequest(owner, Request::kPath);
    return false;
  }
  request->Execute(std::forward<A>(arguments)...);
  return true;
}
