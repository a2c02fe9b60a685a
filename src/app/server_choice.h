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
// that is not a readable http:// or https:// address is ignored with a warning.
// Either address is taken as ServerBaseAddress gives it.
std::string ChooseServer(const AppOptions& options, Settings& clientSettings);

// An http:// or https:// address that the URL parser can read.
bool IsServerAddress(const std::string& url);
// The address as the API base: trailing slashes dropped, so "http://host:port/"
// is the same server as "http://host:port".
std::string ServerBaseAddress(std::string url);
