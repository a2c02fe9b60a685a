/*
 * Adds a sink to the platform log that appends each message, stamped in UTC, to a file in the
 * given folder. An oversized file is rotated once, before it is opened. If the folder or the file
 * cannot be had, sink_ stays 0, Ok() is false and the destructor has nothing to remove.
 */
#include "app/app_log.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

AppLogFile::AppLogFile(const fs::path& dir) {
  std::string why;
  if (!Paths::EnsurePrivateDir(dir, &why)) {
    Log::Warning("No log file: " + why);
    return;
  }
  file_ = dir / "ringvale.log";
  std::error_code ec;
  if (fs::exists(file_, ec) && fs::file_size(file_, ec) > kRotateBytes) {
    auto numbered = [&](int n) { return dir / ("ringvale." + std::to_string(n) + ".log"); };
    fs::remove(numbered(kKeep), ec);
    // Counts down so that each target name is already free: with kKeep 3, 2 moves to 3, then 1 to
    // 2, and the live log then takes 1.
    for (int n = kKeep - 1; n >= 1; --n)
      if (fs::exists(numbered(n), ec)) fs::rename(numbered(n), numbered(n + 1), ec);
    fs::rename(file_, numbered(1), ec);
  }
  std::FILE* f = std::fopen(file_.c_str(), "a");
  if (!f) {
    Log::Warning("No log file: cannot write " + file_.string());
    return;
  }
  ::chmod(file_.c_str(), 0600);
  // The sink's copy of this pointer keeps the file open after the constructor returns.
  auto shared = std::shared_ptr<std::FILE>(f, [](std::FILE* p) { std::fclose(p); });
  sink_ = Log::AddSink([shared](LogLevel level, std::string_view message) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
    std::fprintf(shared.get(), "%s UTC [%.*s] %.*s\n", stamp, static_cast<int>(LogLevelName(level).size()),
                 LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
    std::fflush(shared.get());
  });
}

AppLogFile::~AppLogFile() {
  if (sink_) Log::RemoveSink(sink_);
}
