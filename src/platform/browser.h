#pragma once
// Opens a web page in the system browser. Only http and https addresses are
// opened; anything else (file:, javascript:, a bare path, text with spaces or
// control characters) is refused and logged. The page is handed to xdg-open
// directly, never through a shell, so nothing in the address is interpreted.
#include <functional>
#include <string>
#include <string_view>

namespace Browser {
// Returns whether the page was handed on (not whether a browser showed it).
bool Open(std::string_view url);
// Whether Open would hand `url` on.
bool IsOpenable(std::string_view url);

// Tests (and screens' tests) replace the launcher to see what would open;
// an empty function puts back xdg-open.
using Launcher = std::function<bool(const std::string& url)>;
void SetLauncher(Launcher launcher);
}  // namespace Browser
