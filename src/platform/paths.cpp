#include "platform/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {
fs::path g_override;

fs::path HomeDir() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  // No usable HOME: ask the password database, as the shell would.
  std::vector<char> buffer(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && found->pw_dir[0] == '/')
    return found->pw_dir;
  return "/tmp";
}

// $variable if it holds an absolute path, else ~/fallback; then "ringvale".
fs::path XdgDir(const char* variable, const char* fallback) {
  if (const char* value = std::getenv(variable); value && value[0] == '/')
    return fs::path(value) / "ringvale";
  return HomeDir() / fallback / "ringvale";
}
}  // namespace

namespace Paths {
void SetDataDir(const fs::path& dir) { g_override = dir.empty() ? fs::path() : fs::absolute(dir); }
const fs::path& DataDirOverride() { return g_override; }

fs::path ConfigDir() {
  return g_override.empty() ? XdgDir("XDG_CONFIG_HOME", ".config") : g_override / "config";
}
fs::path DataDir() {
  return g_override.empty() ? XdgDir("XDG_DATA_HOME", ".local/share") : g_override / "data";
}
fs::path StateDir() {
  return g_override.empty() ? XdgDir("XDG_STATE_HOME", ".local/state") : g_override / "state";
}
fs::path CacheDir() {
  return g_override.empty() ? XdgDir("XDG_CACHE_HOME", ".cache") : g_override / "cache";
}

bool EnsurePrivateDir(const fs::path& dir, std::string* error) {
  std::error_code ec;
  if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
  if (ec) {
    if (error) *error = "cannot create " + dir.parent_path().string() + ": " + ec.message();
    return false;
  }
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    if (error) *error = "cannot create " + dir.string() + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    if (error) *error = dir.string() + " is not a folder";
    return false;
  }
  // A folder we own that others can read is tightened; one we do not own is
  // left alone (chmod would fail anyway) but still used.
  if (st.st_uid == getuid() && (st.st_mode & 0077) != 0) ::chmod(dir.c_str(), 0700);
  return true;
}
}  // namespace Paths
