#pragma once
// The big shows of the season: which stretch of weeks leads up to which big
// show, with the banner background, the show's name and its tagline. The
// ranges hold both ends; weeks 37 and 38 lead up to none.
#include <cstdint>
#include <optional>
#include <string_view>

struct BigShow {
  int32_t firstWeek, lastWeek;
  int background;  // index into the screen's banner backgrounds
  std::string_view title;
  std::string_view tagline;
};

// The big show whose stretch holds `week`; none for weeks 37 and 38 and for
// any week outside 1 to 52.
std::optional<BigShow> BigShowOfWeek(int32_t week);
