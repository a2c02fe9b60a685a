// Arbitrary bytes through the reply handling of the roster list
// (GetMyWrestlers) and of a match replay (GetMatchDetails), and once more as
// the text of a match script, the one string that is parsed a second time.
// Every input must end in exactly one callback and never crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json_text.h"
#include "models/build.h"
#include "models/match.h"
#include "platform/log.h"

#ifdef RINGVALE_FUZZ_CALLS
#include "api/call.h"
#include "api/match.h"
#include "api/wrestler.h"
#else
#include "models/wrestler.h"
#endif

namespace {

#ifdef RINGVALE_FUZZ_CALLS
template <class Response>
void HandleAs(std::string_view body) {
  int callbacks = 0;
  API::detail::CallContext context;
  context.makeResponse = [] { return std::static_pointer_cast<API::HttpResponse>(MakePtr<Response>()); };
  context.responseParsed = [&](Ptr<API::HttpResponse> reply) {
    ++callbacks;
    // Touch what screens touch first, so a dangling model would show.
    if (!reply) std::abort();
  };
  context.logicFailure = [&](Ptr<API::HttpResponse> envelope) {
    ++callbacks;
    if (!envelope || envelope->status == 0) std::abort();
  };
  context.serverFailure = [&](int32_t) { ++callbacks; };
  API::detail::HandleReply(context, body, 200);
  if (callbacks != 1) std::abort();
}
#endif

// Without the call framework: the same models built straight from the root.
template <class T>
void BuildFromRoot(std::string_view body, std::string_view key) {
  JsonDocument document;
  if (!document.Parse(body)) return;
  Array<T> models;
  (void)Models::InitArray(models, document.Root(), key);
  if (!models) std::abort();
}

std::string AsScriptReply(std::string_view script) {
  return R"({"status":0,"match_replay":{"match":{"id":1,"script":)" + JsonString(script) + "}}}";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetEchoToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  std::string script = AsScriptReply(body);
#ifdef RINGVALE_FUZZ_CALLS
  HandleAs<API::Wrestler::GetMyWrestlers::Response>(body);
  HandleAs<API::Match::GetMatchDetails::Response>(body);
  HandleAs<API::Match::GetMatchDetails::Response>(script);
#else
  BuildFromRoot<Models::UserWrestler>(body, "wrestlers");
  BuildFromRoot<Models::MatchReplay>(body, "match_replay");
  JsonDocument document;
  if (document.Parse(script)) {
    Ptr<Models::MatchReplay> replay;
    (void)Models::InitSingle(replay, document.Root(), "match_replay");
  }
#endif
  return 0;
}
