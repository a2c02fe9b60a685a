#pragma once
// What the first frame of the last start drew: its pictures at their pixel
// sizes, its runs of text with what they were laid out with, and its panel
// corners, at one output size. Kept beside the art cache so the next start
// can rasterise them all on another thread while its renderer is being made.
// It is only a hint: a stale or damaged list costs that thread some work,
// never a wrong pixel, as every raster is still found by what it shows.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

struct FirstFrameList {
  struct Picture {
    std::string name;  // as given to Painter::Svg ("icons/coins")
    int w = 0, h = 0;
    bool operator==(const Picture&) const = default;
  };
  struct Line {
    std::string text;
    float size = 0;
    bool bold = false;
    HAlign align = HAlign::Left;
    float letterSpacing = 0;
    bool uppercase = false;
    int maxWidth = 0;  // pixels; 0: not wrapped
    bool operator==(const Line&) const = default;
  };
  struct Corner {
    int slice = 0, radius = 0, thickness = 0;
    bool operator==(const Corner&) const = default;
  };

  int outputW = 0, outputH = 0;
  std::vector<Picture> pictures;
  std::vector<Line> lines;
  std::vector<Corner> corners;
  bool operator==(const FirstFrameList&) const = default;

  // The list kept in `dir`, or nothing when there is none or it cannot be read.
  static std::optional<FirstFrameList> Read(const std::filesystem::path& dir);
  // Keeps the list in `dir`; failures are ignored, as it is only a hint.
  void Write(const std::filesystem::path& dir) const;
};
