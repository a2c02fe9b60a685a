/*
 * Edits the stored setting first and reads it afterwards, so --save-server and --forget-server
 * already count in the run that gives them.
 */
#include "app/server_choice.h"

#include "app/options.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/web_address.h"

// The prefix test is case-sensitive and runs first; scheme and host only receive the parser's
// output and are dropped.
bool IsServerAddress(const std::string& url) {
  std::string scheme, host;
  return (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) && ParseWebAddress(url, scheme, host);
}

std::string ServerBaseAddress(std::string url) {
  // Every call's path starts with "/": "http://host/" would make it "//api/...".
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

std::string ChooseServer(const AppOptions& options, Settings& clientSettings) {
  const std::string typed = ServerBaseAddress(options.server);
  // Deleting comes before saving, so with both flags the typed address ends up stored. With
  // --forget-server and --server, the typed address still serves this run.
  if (options.forgetServer) clientSettings.DeleteKey(kServerSettingKey);
  if (options.saveServer && !typed.empty()) clientSettings.SetString(kServerSettingKey, typed);
  if (!typed.empty()) return typed;
  if (!clientSettings.HasKey(kServerSettingKey)) return {};
  std::string stored = clientSettings.GetString(kServerSettingKey, "");
  if (!IsServerAddress(stored)) {
    Log::Warning("The stored server address is not a readable http:// or https:// address; playing locally.");
    return {};
  }
  return ServerBaseAddress(stored);
}
