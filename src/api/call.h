#pragma once
// The one mechanism behind every server call. A call is declared, not
// written:
//
//   namespace API::Wrestler::HireWrestler {
//   struct Payload : FormPayload<Payload> { ... };          // api/payload.h
//   struct Response : Reply<Response> { ... };              // api/reply.h
//   struct Request : CallRequest<"/api/wrestler/hireWrestler", Payload, Response> {};
//   namespace Events { using Success = Event<Ptr<Response>>; }
//   }
//
// Request is a component type of its own for every call (screens find it on
// their view by type), and an HttpRequest, so it runs its own exchange:
//
//   view.GetComponent<HireWrestler::Request>()->Execute(offerId, onParsed,
//                                                       onServerFailure, onLogicFailure);
//
// Execute takes the call's arguments in the order of Payload::Arguments(),
// builds the form, posts it to the API base URL plus the call's path and
// returns at once. Exactly one of the three callbacks follows, in a later
// frame, unless the view is hidden or destroyed first (then none does):
//   onServerFailure(code)   no reply, an HTTP error status, or a body that is
//                           not a JSON object with a readable envelope;
//   onLogicFailure(envelope) the envelope's status is not 0;
//   onParsed(response)      status 0: the Response, populated and built, even
//                           when a model could not be read completely.
// The component keeps nothing between calls.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "api/http_response.h"
#include "api/payload.h"
#include "api/reply.h"
#include "platform/http_request.h"
#include "platform/event.h"
#include "platform/ptr.h"

namespace API {

// A call's path as a template argument, so each call's Request is its own type.
template <size_t N>
struct CallPath {
  char text[N];
  constexpr CallPath(const char (&path)[N]) { std::copy_n(path, N, text); }
  constexpr std::string_view View() const { return {text, N - 1}; }
};

using ServerFailureCallback = std::function<void(int32_t)>;
using LogicFailureCallback = std::function<void(Ptr<HttpResponse>)>;

// Declared by every Request; nothing reads or writes it.
enum class Responses { None = 0, Success = 1, AuthenticationFailure = -1 };

namespace detail {
// What the reply handler needs of one call, kept until its reply is handled.
struct CallContext {
  std::function<Ptr<HttpResponse>()> makeResponse;
  std::function<void(Ptr<HttpResponse>)> responseParsed;
  LogicFailureCallback logicFailure;
  ServerFailureCallback serverFailure;
};

// Judges a reply body and calls exactly one of the context's callbacks.
// `responseCode` is the HTTP status the exchange ended with, passed to the
// server-failure callback when the body is unusable.
void HandleReply(const CallContext& context, std::string_view body, int32_t responseCode);
}  // namespace detail

// The non-template part of every Request: starting the form post.
class CallRunner : public HttpRequest {
 public:
  Responses selectedResponse = Responses::None;

 protected:
  void StartCall(std::string_view path, WebForm form, std::shared_ptr<detail::CallContext> context);
};

template <CallPath Path, class Payload, class Response, class Arguments = ArgumentTypes<Payload>>
class CallRequest;

template <CallPath Path, class Payload, class Response, class... A>
class CallRequest<Path, Payload, Response, std::tuple<A...>> : public CallRunner {
 public:
  using ResponseParsedCallback = std::function<void(Ptr<Response>)>;
  using PayloadType = Payload;
  using ResponseType = Response;
  using ArgumentTuple = std::tuple<A...>;
  static constexpr std::string_view kPath = Path.View();

  void Execute(A... arguments, ResponseParsedCallback onParsed, ServerFailureCallback onServerFailure,
               LogicFailureCallback onLogicFailure) {
    auto context = std::make_shared<detail::CallContext>();
    context->makeResponse = [] { return std::static_pointer_cast<HttpResponse>(MakePtr<Response>()); };
    if (onParsed)
      context->responseParsed = [parsed = std::move(onParsed)](Ptr<HttpResponse> reply) {
        parsed(std::static_pointer_cast<Response>(std::move(reply)));
      };
    context->logicFailure = std::move(onLogicFailure);
    context->serverFailure = std::move(onServerFailure);

    Payload payload;
    payload.SetArguments(std::move(arguments)...);
    WebForm form;
    payload.AttachToForm(form);
    StartCall(kPath, std::move(form), std::move(context));
  }
};

}  // namespace API
