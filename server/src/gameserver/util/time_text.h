#pragma once
// The server's date-time texts: UTC, "YYYY-MM-DD HH:MM:SS".
#include <cstdint>
#include <optional>
#include <string>

namespace GameServer {

std::string FormatUtc(int64_t unixSeconds);
std::optional<int64_t> ParseUtc(const std::string& text);

}  // namespace GameServer
