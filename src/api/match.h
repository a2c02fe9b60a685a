/*
 * Posts a match id and reads the single model match_replay from the reply.
 */
#pragma once
// Match calls: everything needed to replay one decided match.
#include <cstdint>

#include "api/call.h"
#include "models/fwd.h"

namespace API::Match::GetMatchDetails {
struct Payload : FormPayload<Payload> {
  int32_t match_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::match_id}; }
  static constexpr auto Form() { return std::tuple{FormField("match_id", &Payload::match_id)}; }
};
struct Response : Reply<Response> {
  // Check it before use: onParsed is also called when the status is 0 but this model could not be
  // read completely.
  Ptr<Models::MatchReplay> matchReplay;
  static constexpr auto Fields() { return std::tuple{API_SINGLE_MODEL("match_replay", matchReplay)}; }
};
struct Request : CallRequest<"/api/match/getMatchDetails", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace API::Match::GetMatchDetails
