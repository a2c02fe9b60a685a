#pragma once
// Session calls: registering a new roster name and logging in with a stored
// token. Both take (name or token, platform, appVersion) and send appVersion
// before platform; both reply with UserResponse. These are the only calls
// that identify the player; later calls ride on the cookies their replies set.
#include <cstdint>
#include <string>

#include "api/call.h"
#include "models/fwd.h"

namespace API::Session {

struct UserResponse : Reply<UserResponse> {
  Ptr<Models::User> user;
  std::string beginning;  // the season calendar's start, a UTC date-time text
  int32_t currentWeek = 0;
  int32_t currentSeason = 0;

  static constexpr auto Fields() { return std::tuple{API_SINGLE_MODEL("user", user)}; }
  static constexpr auto Scalars() {
    return std::tuple{API_SCALAR("beginning", beginning),
                      API_SCALAR("currentWeek", currentWeek),
                      API_SCALAR("currentSeason", currentSeason)};
  }
};

namespace GetNewToken {
struct Payload : FormPayload<Payload> {
  std::string name;
  std::string platform;
  std::string appVersion;
  static constexpr auto Arguments() {
    return std::tuple{&Payload::name, &Payload::platform, &Payload::appVersion};
  }
  static constexpr auto Form() {
    return std::tuple{FormField("name", &Payload::name), FormField("appVersion", &Payload::appVersion),
                      FormField("platform", &Payload::platform)};
  }
};
// The reply is the shared UserResponse, not a type of this call's own.
using Response = UserResponse;
struct Request : CallRequest<"/api/session/getNewToken", Payload, UserResponse> {};
namespace Events {
using Success = Event<Ptr<UserResponse>>;
}
}  // namespace GetNewToken

namespace LoginWithToken {
struct Payload : FormPayload<Payload> {
  std::string token;
  std::string platform;
  std::string appVersion;
  static constexpr auto Arguments() {
    return std::tuple{&Payload::token, &Payload::platform, &Payload::appVersion};
  }
  static constexpr auto Form() {
    return std::tuple{FormField("token", &Payload::token), FormField("appVersion", &Payload::appVersion),
                      FormField("platform", &Payload::platform)};
  }
};
using Response = UserResponse;
struct Request : CallRequest<"/api/session/loginWithToken", Payload, UserResponse> {};
namespace Events {
using Success = Event<Ptr<UserResponse>>;
}
}  // namespace LoginWithToken

}  // namespace API::Session
