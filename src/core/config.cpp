/*
 * Holds the single configuration object and turns instants into season and week numbers. Awake
 * claims the instance slot, lends the API layer this object's base URL and asks the app to keep
 * the view across scenes; OnDestroy gives the slot and the URL source back. Both calendar getters
 * count from `beginning`, so their results mean something only after SetSeasonDate has accepted a
 * text.
 */
#include "core/config.h"

#include "api/server_address.h"
#include "platform/app.h"
#include "platform/log.h"
#include "shared/season_calendar.h"

namespace {
Config* g_instance = nullptr;

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kDaysPerSeason = SeasonCalendar::kDaysPerSeason;
constexpr int64_t kHoursPerWeek = SeasonCalendar::kHoursPerWeek;
constexpr int64_t kWeeksPerSeason = SeasonCalendar::kWeeksPerSeason;

// Whole-number steps of the calendar; every division truncates toward zero,
// as C++ integer division does, so instants before the start are not clamped.
int64_t SeasonOf(int64_t spanSeconds) { return spanSeconds / kSecondsPerDay / kDaysPerSeason + 1; }
}  // namespace

Config* Config::Instance() { return g_instance; }

void Config::Awake() {
  if (g_instance && g_instance != this) {
    // A second configuration object removes itself and does nothing more.
    GetView().Destroy();
    return;
  }
  g_instance = this;
  // The callback captures this object and reads the URL when called, so a later change of `apiUrl`
  // is picked up. OnDestroy has to remove it before the object goes.
  API::SetServerAddressSource([this] { return GetAPIUrl(); });
  if (App* app = App::Current()) app->KeepAcrossScenes(GetView());
}

void Config::Start() {
  OnInitializeStart.Invoke();
  CheckServiceDependencies();
}

void Config::OnDestroy() {
  // A duplicate discarded by Awake must not clear the registration of the live instance.
  if (g_instance != this) return;
  g_instance = nullptr;
  API::SetServerAddressSource({});
}

bool Config::SetSeasonDate(std::string_view text) {
  std::string withZone(text);
  withZone += " GMT";
  std::optional<Instant> parsed = ParseDateTime(withZone);
  if (!parsed) {
    Log::Error("The season start \"" + std::string(text) + "\" is not a date and time this client can read.");
    return false;
  }
  beginning = *parsed;
  return true;
}

int32_t Config::GetSeasonFromDate(const Instant& dateTime) const {
  return static_cast<int32_t>(SeasonOf((dateTime - beginning).totalSeconds));
}

int32_t Config::GetWeekFromDate(const Instant& dateTime) const {
  int64_t span = (dateTime - beginning).totalSeconds;
  int64_t hours = span / kSecondsPerHour;
  // Example: 30 days after the start are 720 hours, or 60 full weeks, in season 30 / 26 + 1 = 2;
  // 60 - 52 × 2 + 52 + 1 gives week 9.
  return static_cast<int32_t>(hours / kHoursPerWeek - kWeeksPerSeason * SeasonOf(span) + kWeeksPerSeason + 1);
}

void Config::CheckServiceDependencies() {
  auto done = [](std::string status) {
    if (status == kDependenciesAvailable) return;
    Log::Error("Could not resolve all app services dependencies: " + status);
  };
  if (dependencyCheck) dependencyCheck(done);
  else done(std::string(kDependenciesAvailable));
}
