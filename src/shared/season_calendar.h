#pragma once
// The season calendar that client and server share: game time runs in
// seasons of 26 days, each of 52 game weeks of 12 hours, counted from the
// season start the server sends at log-in ("beginning"). Each side keeps its
// own arithmetic over these numbers: the client's truncates toward zero for
// every instant, the server's clamps instants before the start to week 1.
namespace SeasonCalendar {
inline constexpr int kDaysPerSeason = 26;
inline constexpr int kHoursPerWeek = 12;
inline constexpr int kWeeksPerSeason = 52;
static_assert(kDaysPerSeason * 24 == kHoursPerWeek * kWeeksPerSeason, "a season is a whole number of weeks");
}  // namespace SeasonCalendar
