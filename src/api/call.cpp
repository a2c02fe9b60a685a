#include "api/call.h"

#include <string>
#include <utility>

#include "api/server_address.h"
#include "platform/json.h"
#include "platform/log.h"

namespace API {
namespace detail {

void HandleReply(const CallContext& context, std::string_view body, int32_t responseCode) {
  auto serverFailure = [&] {
    if (context.serverFailure) context.serverFailure(responseCode);
  };

  // One parse serves the envelope, the populator and every model of the reply.
  JsonDocument document;
  if (!document.Parse(body)) {
    Log::Error("The server's reply could not be parsed: " + document.Error());
    serverFailure();
    return;
  }
  const Json root = document.Root();

  auto envelope = MakePtr<HttpResponse>();
  std::string error;
  if (!ReadEnvelope(root, *envelope, error)) {
    Log::Error("The server's reply has no usable envelope: " + error);
    serverFailure();
    return;
  }
  if (envelope->status != 0) {
    if (context.logicFailure) context.logicFailure(std::move(envelope));
    return;
  }

  Ptr<HttpResponse> response = context.makeResponse();
  response->PopulateFrom(root);
  // A reply whose models could not all be read is still handed on: the
  // caller checks the fields it needs.
  response->InitFrom(root);
  if (context.responseParsed) context.responseParsed(std::move(response));
}

}  // namespace detail

void CallRunner::StartCall(std::string_view path, WebForm form, std::shared_ptr<detail::CallContext> context) {
  std::optional<std::string> base = ServerAddress();
  if (!base) Log::Error("No configuration: the server call to " + std::string(path) + " has no server address.");
  std::string url = base.value_or(std::string()) + std::string(path);

  auto onReply = [context](const std::string& body, int32_t responseCode) {
    detail::HandleReply(*context, body, responseCode);
  };
  auto onServerFailure = [context](int32_t code) {
    if (context->serverFailure) context->serverFailure(code);
  };
  StartSequence(Post(std::move(url), std::move(form), std::move(onReply), std::move(onServerFailure)));
}

}  // namespace API
