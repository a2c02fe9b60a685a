#pragma once
// Config: the one configuration object of the run. It lives on a view of the
// start scene that is kept across scene changes, and holds the two server
// base URLs, the season calendar and (see the current-user half) the player's
// account record.
//
// Game time runs in seasons of 26 days, each of 52 weeks of 12 hours, counted
// from the season start the server sends at log-in. Season and week come from
// spans between instants in whole seconds (64-bit), never from differences of
// local wall-clock readings, so a daylight-saving change on the device never
// moves the week by an hour.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/events.h"
#include "platform/component.h"
#include "platform/culture.h"
#include "platform/ptr.h"

namespace API::Session {
struct UserResponse;
}

enum class EnvironmentEnum { LIVE = 1, DEV = 2 };

class Config : public Component {
 public:
  // Which server environment the build targets; nothing reads it.
  EnvironmentEnum environment = EnvironmentEnum::LIVE;
  // The instant at which season 1, week 1 began; until SetSeasonDate, the
  // year-1 minimum.
  Instant beginning = Instant::MinValue();
  // The current user (config_user.cpp); unset until the first SetUser.
  Ptr<Models::User> user;
  bool configLoaded = false;  // declared flag; nothing sets or reads it
  // Raised with the held user after every UpdateUser.
  Events::User OnUserUpdate;
  // Raised once, when the configuration starts.
  Events::Event OnInitializeStart;
  // The API server's base URL, without a trailing slash.
  std::string apiUrl;
  // The asset store's base URL; offered, never read by the client.
  std::string s3Url;

  // The single instance; null until the first one has woken.
  static Config* Instance();

  const std::string& GetAPIUrl() const { return apiUrl; }
  const std::string& GetS3Url() const { return s3Url; }

  // The current user (config_user.cpp). The first user handed to SetUser
  // becomes the held object itself; later updates copy into that object, so
  // screens that keep it stay current. The token is stored, never logged.
  Ptr<Models::User> GetUser() const { return user; }
  // Installs the log-in or registration reply's user, then sets the season start.
  void SetUser(const Ptr<API::Session::UserResponse>& response);
  void SetUser(const Ptr<Models::User>& given);
  void UpdateUser(const Ptr<Models::User>& given);
  // Refreshes the held user from the server; failures change nothing.
  void UpdateCurrentBalance();

  // Sets `beginning` from the server's season-start text, read as UTC. A
  // text the date parser rejects is logged, leaves `beginning` as it was and
  // returns false, so the caller can stop.
  bool SetSeasonDate(std::string_view text);
  // Season number of an instant: whole days since the start ÷ 26, plus 1.
  int32_t GetSeasonFromDate(const Instant& dateTime) const;
  // Week within the season: whole hours since the start ÷ 12 − 52 × season + 53.
  int32_t GetWeekFromDate(const Instant& dateTime) const;

  // The start-up check of the app services' dependencies. There is no such
  // SDK here, so the check completes at once as available; a replacement
  // check may complete later, on any thread, with another status, which is
  // then written to the error log. The completion touches no client state.
  using DependencyCheck = std::function<void(std::function<void(std::string status)> done)>;
  static constexpr std::string_view kDependenciesAvailable = "Available";
  DependencyCheck dependencyCheck;
  void CheckServiceDependencies();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
