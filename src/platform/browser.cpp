/*
 * Checks an address, then hands it to a launcher: the replacement set through SetLauncher if there
 * is one, otherwise a spawned xdg-open. Open runs IsOpenable first, so either launcher sees only
 * text that passed it. The ids of spawned processes stay in g_children until a later spawn
 * collects those that have exited.
 */
#include "platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/log.h"
#include "platform/web_address.h"

extern char** environ;

namespace {
Browser::Launcher g_launcher;
std::vector<pid_t> g_children;

// Collects launchers that have exited, so none lingers as a zombie for long.
void ReapFinished() {
  // WNOHANG keeps this from blocking: 0 means the child still runs, so its id stays; the id goes
  // once the child is collected or waitpid fails.
  std::erase_if(g_children, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool SpawnXdgOpen(const std::string& url) {
  ReapFinished();
  std::string program = "xdg-open";
  std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns the error code instead of setting errno, so rc itself goes to strerror.
  if (rc != 0) {
    Log::Warning(std::string("Could not start xdg-open: ") + std::strerror(rc));
    return false;
  }
  g_children.push_back(pid);
  return true;
}
}  // namespace

namespace Browser {
bool IsOpenable(std::string_view url) {
  if (url.empty() || url.size() > 4096) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;  // spaces and control characters
  std::string text(url);
  std::string scheme, host;
  bool ok = ParseWebAddress(text, scheme, host) && (scheme == "http" || scheme == "https") && !host.empty();
  // The launcher gets the text as written: it must itself start with the scheme.
  std::string lower(text.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return ok && (lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0);
}

bool Open(std::string_view url) {
  if (!IsOpenable(url)) {
    Log::Warning("Not opening a page that is not an http or https address.");
    return false;
  }
  std::string text(url);
  return g_launcher ? g_launcher(text) : SpawnXdgOpen(text);
}

void SetLauncher(Launcher launcher) { g_launcher = std::move(launcher); }
}  // namespace Browser
