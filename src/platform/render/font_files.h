#pragma once
// Finds the DejaVu Sans font files at run time. RINGVALE_FONT_DIR, when set,
// is searched first; then the folders where Debian's fonts-dejavu-core and
// common distributions put them.
#include <string>

struct FontFiles {
  std::string regular;
  std::string bold;
  bool Found() const { return !regular.empty() && !bold.empty(); }
};

FontFiles FindFontFiles();
