#pragma once
// HttpRequest: the component that runs HTTP exchanges with the game server
// for the view it sits on, and hands each outcome to exactly one of two
// callbacks on the main thread:
//   success         the reply body as text (any reply below status 400, even
//                   one whose body the web layer could not process);
//   server failure  the HTTP response code (no reply: 0; an error status: it).
//
// Each operation returns a sequence that does nothing until the caller starts
// it on this same runner:
//   runner.StartSequence(runner.Post(url, form, onSuccess, onServerFailure));
// The sequence sends the request, resumes in the first frame after the
// exchange has finished, calls one callback and then releases its request.
// A success callback that takes the HTTP status as well as the body (a
// ReplyCallback) gets both; the call framework judges a reply with them.
//
// Several exchanges may be in flight on one runner; each sequence owns its
// own request, so each ends in exactly one callback. Hiding or destroying the
// runner's view (CleanUp) aborts every one of them, and then no callback runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/sequence.h"
#include "platform/web_client.h"

enum class RequestFailures { None = 0, ServerFailure = 1 };

class HttpRequest : public Component {
 public:
  using SuccessCallback = std::function<void(const std::string& body)>;
  using ServerFailureCallback = std::function<void(int32_t responseCode)>;
  // A success callback that is also handed the reply's HTTP status.
  using ReplyCallback = std::function<void(const std::string& body, int32_t responseCode)>;

  // Declared outcome flag; the runner itself never sets or reads it.
  RequestFailures requestFailure = RequestFailures::None;
  // The request started last and not yet released; empty when idle.
  std::shared_ptr<WebRequest> request;

  // POST of `postForm`, application/x-www-form-urlencoded.
  Sequence Post(std::string URL, WebForm postForm, SuccessCallback callbackOnSuccess,
                ServerFailureCallback callbackOnServerFailure);
  // POST of `jsonData` as is, Content-Type: application/json.
  Sequence Post(std::string URL, std::string jsonData, SuccessCallback callbackOnSuccess,
                ServerFailureCallback callbackOnServerFailure);
  // GET, Content-Type: application/json.
  Sequence Get(std::string URL, SuccessCallback callbackOnSuccess, ServerFailureCallback callbackOnServerFailure);
  // The form POST again, with the status handed over with the body.
  Sequence Post(std::string URL, WebForm postForm, ReplyCallback callbackOnReply,
                ServerFailureCallback callbackOnServerFailure);

  // Stops every sequence on this runner and aborts and forgets every request
  // it holds; none of their callbacks will run.
  void CleanUp();

  // Requests in flight on this runner.
  size_t InFlight() const { return inFlight_.size(); }

 protected:
  void OnDisable() override { CleanUp(); }
  void OnDestroy() override { CleanUp(); }

 private:
  Sequence Exchange(std::function<std::shared_ptr<WebRequest>()> send, ReplyCallback onReply,
                    ServerFailureCallback onServerFailure);
  static ReplyCallback BodyOnly(SuccessCallback onSuccess);
  // The clean-up after one reply: releases that reply's request only.
  void Release(const std::shared_ptr<WebRequest>& done);

  std::vector<std::shared_ptr<WebRequest>> inFlight_;
};
