#pragma once
// The client's log file: every platform log message, with its time and level,
// appended to ringvale.log in the state folder. At start a file above 512 KiB
// is rotated (ringvale.log -> ringvale.1.log -> ... -> ringvale.3.log, the
// oldest dropped), so logs never grow without bound. The log carries no
// secrets: nothing that holds a token, a cookie or a request body is logged.
#include <cstdint>
#include <filesystem>

class AppLogFile {
 public:
  // Opens (and rotates) the log in `dir`; a folder that cannot be made leaves
  // the log on standard error only.
  explicit AppLogFile(const std::filesystem::path& dir);
  ~AppLogFile();
  AppLogFile(const AppLogFile&) = delete;
  AppLogFile& operator=(const AppLogFile&) = delete;
  bool Ok() const { return sink_ != 0; }
  const std::filesystem::path& File() const { return file_; }

  static constexpr std::uintmax_t kRotateBytes = 512 * 1024;
  static constexpr int kKeep = 3;

 private:
  std::filesystem::path file_;
  int sink_ = 0;
};
