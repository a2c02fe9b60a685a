/*
 * Searches a short list of folders in order for the two DejaVu Sans files; a file found nowhere
 * leaves its path empty.
 */
#include "platform/render/font_files.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

FontFiles FindFontFiles() {
  std::vector<std::string> dirs;
  if (const char* env = std::getenv("RINGVALE_FONT_DIR"); env && *env) dirs.emplace_back(env);
  dirs.insert(dirs.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                           "/usr/share/fonts/TTF", "/usr/local/share/fonts/dejavu"});
  FontFiles out;
  std::error_code ec;
  for (const auto& dir : dirs) {
    auto regular = std::filesystem::path(dir) / "DejaVuSans.ttf";
    auto bold = std::filesystem::path(dir) / "DejaVuSans-Bold.ttf";
    // The first match is kept per file, so the two may come from different folders. With ec,
    // exists reports errors as false instead of throwing.
    if (out.regular.empty() && std::filesystem::exists(regular, ec)) out.regular = regular.string();
    if (out.bold.empty() && std::filesystem::exists(bold, ec)) out.bold = bold.string();
    if (out.Found()) break;
  }
  return out;
}
