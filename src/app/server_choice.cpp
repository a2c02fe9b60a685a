#include "app/server_choice.h"

#include "app/options.h"
#include "platform/log.h"
#include "platform/settings.h"

bool IsServerAddress(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

std::string ChooseServer(const AppOptions& options, Settings& clientSettings) {
  if (options.forgetServer) clientSettings.DeleteKey(kServerSettingKey);
  if (options.saveServer && !options.server.empty()) clientSettings.SetString(kServerSettingKey, options.server);
  if (!options.server.empty()) return options.server;
  if (!clientSettings.HasKey(kServerSettingKey)) return {};
  std::string stored = clientSettings.GetString(kServerSettingKey, "");
  if (!IsServerAddress(stored)) {
    Log::Warning("The stored server address is not an http:// or https:// address; playing locally.");
    return {};
  }
  return stored;
}
