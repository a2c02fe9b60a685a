#pragma once
// Which server a run plays against: the --server address, else the one
// stored in the client's own settings, else the local game server (empty).
#include <string>

class Settings;
struct AppOptions;

// The key of the stored server address in the client's settings file.
inline constexpr const char* kServerSettingKey = "server";

// Applies --save-server / --forget-server to `clientSettings`, then answers
// the address to play against ("" for the local server). A stored address
// that is not http:// or https:// is ignored with a warning.
std::string ChooseServer(const AppOptions& options, Settings& clientSettings);

bool IsServerAddress(const std::string& url);
