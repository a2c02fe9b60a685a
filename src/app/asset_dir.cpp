/*
 * Settles the artwork folder at run time: a folder near the executable counts only if it holds
 * icons, while the override and the built-in path are returned as they stand.
 */
#include "app/asset_dir.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string FindAssetDir() {
  if (const char* env = std::getenv("RINGVALE_ASSET_DIR"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path candidate : {exe.parent_path() / ".." / "share" / "ringvale" / "assets", exe.parent_path() / "assets"})
      if (fs::exists(candidate / "icons", ec)) return candidate.lexically_normal().string();
  }
  return RINGVALE_BUILD_ASSET_DIR;
}
