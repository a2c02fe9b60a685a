/*
 * Converts between Unix seconds and UTC text with gmtime_r and timegm, which ignore the local time
 * zone.
 */
#include "gameserver/util/time_text.h"

#include <cstdio>
#include <ctime>

namespace GameServer {

std::string FormatUtc(int64_t unixSeconds) {
  time_t t = static_cast<time_t>(unixSeconds);
  tm parts{};
  gmtime_r(&t, &parts);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
  return buf;
}

std::optional<int64_t> ParseUtc(const std::string& text) {
  tm parts{};
  int n = 0;
  // %n stores how many characters were read; comparing that with the text's size rejects anything
  // after the seconds.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                  &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &n) != 6 ||
      static_cast<size_t>(n) != text.size())
    return std::nullopt;
  // tm counts years from 1900 and months from 0.
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  return static_cast<int64_t>(timegm(&parts));
}

}  // namespace GameServer
