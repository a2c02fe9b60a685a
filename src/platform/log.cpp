/*
 * Sends each message to standard error, unless echo is off, then to the installed sinks in the
 * order they were added. Info, Warning and Error all go through Write. One mutex guards the sink
 * list, the id counter and the echo flag. LogCapture is itself a sink for as long as it lives,
 * storing copies of what it receives.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace {
struct SinkEntry {
  int id;
  Log::Sink sink;
};
// Built on first call, so static initialisers in other files can log too.
std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}
std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}
int g_nextSink = 1;
bool g_echo = true;
}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

namespace Log {
void Write(LogLevel level, std::string_view message) {
  // Sinks run from this copy with the lock released; the mutex is not recursive, so a sink that
  // logs or removes itself would otherwise deadlock.
  std::vector<SinkEntry> snapshot;
  bool echo;
  {
    std::lock_guard lock(SinkMutex());
    snapshot = Sinks();
    echo = g_echo;
  }
  if (echo) {
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
                 LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
  }
  for (auto& s : snapshot) s.sink(level, message);
}
void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }

int AddSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  int id = g_nextSink++;
  Sinks().push_back({id, std::move(sink)});
  return id;
}
void RemoveSink(int id) {
  std::lock_guard lock(SinkMutex());
  auto& sinks = Sinks();
  // An unknown id erases nothing; ids start at 1, so 0 matches no sink.
  std::erase_if(sinks, [id](const SinkEntry& s) { return s.id == id; });
}
void SetEchoToStderr(bool echo) {
  std::lock_guard lock(SinkMutex());
  g_echo = echo;
}
}  // namespace Log

LogCapture::LogCapture() {
  // The sink keeps `this`, so the capture must stay at one address.
  sink_ = Log::AddSink([this](LogLevel level, std::string_view message) {
    entries_.push_back({level, std::string(message)});
  });
}
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
  std::vector<std::string> out;
  for (auto& e : entries_)
    if (e.level == level) out.push_back(e.message);
  return out;
}
bool LogCapture::Contains(LogLevel level, std::string_view message) const {
  return Count(level, message) > 0;
}
int LogCapture::Count(LogLevel level, std::string_view message) const {
  int n = 0;
  // Whole messages are compared: "disk" does not count "disk full".
  for (auto& e : entries_)
    if (e.level == level && e.message == message) ++n;
  return n;
}
