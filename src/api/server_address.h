#pragma once
// Where the server calls go. The configuration installs the source of its
// API base URL when it becomes the instance and removes it when it goes, so
// the call framework needs nothing above it to find the server.
#include <functional>
#include <optional>
#include <string>

namespace API {
// `source` answers the base URL (no trailing slash); an empty function removes it.
void SetServerAddressSource(std::function<std::string()> source);
// The base URL, or nothing while no configuration is installed.
std::optional<std::string> ServerAddress();
}  // namespace API
