#include "platform/http_request.h"

#include <algorithm>

#include "platform/log.h"

Sequence HttpRequest::Post(std::string URL, WebForm postForm, SuccessCallback callbackOnSuccess,
                           ServerFailureCallback callbackOnServerFailure) {
  return Post(std::move(URL), std::move(postForm), BodyOnly(std::move(callbackOnSuccess)),
              std::move(callbackOnServerFailure));
}

Sequence HttpRequest::Post(std::string URL, WebForm postForm, ReplyCallback callbackOnReply,
                           ServerFailureCallback callbackOnServerFailure) {
  return Exchange([url = std::move(URL), form = std::move(postForm)] { return WebClient::Instance().PostForm(url, form); },
                  std::move(callbackOnReply), std::move(callbackOnServerFailure));
}

Sequence HttpRequest::Post(std::string URL, std::string jsonData, SuccessCallback callbackOnSuccess,
                           ServerFailureCallback callbackOnServerFailure) {
  return Exchange([url = std::move(URL), json = std::move(jsonData)] { return WebClient::Instance().PostJson(url, json); },
                  BodyOnly(std::move(callbackOnSuccess)), std::move(callbackOnServerFailure));
}

Sequence HttpRequest::Get(std::string URL, SuccessCallback callbackOnSuccess,
                          ServerFailureCallback callbackOnServerFailure) {
  return Exchange([url = std::move(URL)] { return WebClient::Instance().Get(url); },
                  BodyOnly(std::move(callbackOnSuccess)), std::move(callbackOnServerFailure));
}

HttpRequest::ReplyCallback HttpRequest::BodyOnly(SuccessCallback onSuccess) {
  if (!onSuccess) return nullptr;
  return [onSuccess = std::move(onSuccess)](const std::string& body, int32_t) { onSuccess(body); };
}

Sequence HttpRequest::Exchange(std::function<std::shared_ptr<WebRequest>()> send, ReplyCallback onReply,
                               ServerFailureCallback onServerFailure) {
  // Step 1: send, and hold the request so that CleanUp can abort it.
  std::shared_ptr<WebRequest> mine = send();
  request = mine;
  inFlight_.push_back(mine);
  // Named, not a temporary of the co_await (see Until).
  auto finished = [mine] { return mine->Done(); };
  co_await Until(finished);

  // Step 2, in the first frame after the exchange finished.
  WebResult result = mine->Result();
  if (result == WebResult::ConnectionError || result == WebResult::ProtocolError) {
    Log::Info(mine->Error());
    if (onServerFailure) onServerFailure(static_cast<int32_t>(mine->ResponseCode()));
  } else {
    if (onReply) onReply(mine->Body(), static_cast<int32_t>(mine->ResponseCode()));
  }
  // The callback may have hidden or destroyed this view; that CleanUp has
  // already let go of everything, and releasing again is harmless.
  Release(mine);
}

void HttpRequest::Release(const std::shared_ptr<WebRequest>& done) {
  std::erase(inFlight_, done);
  if (request == done) request = inFlight_.empty() ? nullptr : inFlight_.back();
}

void HttpRequest::CleanUp() {
  StopAllSequences();
  // Abort through a snapshot: an abort never calls back, but stay safe.
  auto held = std::exchange(inFlight_, {});
  for (auto& r : held) r->Abort();
  if (request) request->Abort();
  request.reset();
}
