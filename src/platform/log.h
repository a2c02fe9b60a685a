#pragma once
// The platform log: plain messages at information, warning and error level.
// Messages go to every installed sink; tests install a LogCapture and read the
// exact lines back. Nothing that carries a secret (tokens, cookies, request
// bodies) is ever passed to the log.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

// A sink receives every message written while it is installed. Returns an id
// for RemoveSink. Sinks run on the thread that writes (the main thread).
using Sink = std::function<void(LogLevel, std::string_view)>;
int AddSink(Sink sink);
void RemoveSink(int id);
// Whether messages also go to standard error (on by default; tests that
// capture may turn it off to keep output quiet).
void SetEchoToStderr(bool echo);
}  // namespace Log

struct LogEntry {
  LogLevel level;
  std::string message;
  bool operator==(const LogEntry&) const = default;
};

// Collects every message written during its lifetime.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  std::vector<std::string> Messages(LogLevel level) const;
  bool Contains(LogLevel level, std::string_view message) const;
  int Count(LogLevel level, std::string_view message) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int sink_ = 0;
};
