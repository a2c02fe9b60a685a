// The current-user half of Config: installing the player's account record at
// log-in or registration, refreshing it, and keeping the token in the stored
// settings. The token is written only when the server sent one, and it never
// reaches the log.
#include "api/session.h"
#include "api/user.h"
#include "core/config.h"
#include "core/execute_call.h"
#include "core/setting_keys.h"
#include "models/user.h"
#include "platform/log.h"
#include "platform/settings.h"

void Config::SetUser(const Ptr<API::Session::UserResponse>& response) {
  if (!response || !response->user) {
    Log::Warning("SetUser was given a reply without a user; nothing changed.");
    return;
  }
  SetUser(response->user);
  UpdateUser(response->user);
  SetSeasonDate(response->beginning);
}

void Config::SetUser(const Ptr<Models::User>& given) {
  if (!given) return;
  if (!user) user = given;
  user->DeepClone(*given);
  if (!given->token.empty()) Settings::Current().SetString(SettingKeys::kToken, given->token);
}

void Config::UpdateUser(const Ptr<Models::User>& given) {
  if (!given || !user) {
    Log::Warning("UpdateUser needs a held user and a user to copy from; nothing changed.");
    return;
  }
  user->DeepClone(*given);
  OnUserUpdate.Invoke(user);
}

void Config::UpdateCurrentBalance() {
  // Failures leave the held user as it was and show nothing.
  ExecuteCall<API::User::GetCurrentBalance::Request>(
      *this,
      [this](Ptr<API::User::GetCurrentBalance::Response> response) {
        if (response && response->user) UpdateUser(response->user);
      },
      [](int32_t) {}, [](Ptr<HttpResponse>) {});
}
