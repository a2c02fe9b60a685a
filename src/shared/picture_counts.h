#pragma once
// How many pictures of each indexed kind the client draws. Ids sent by the
// server start at 1 and never exceed these counts; the artwork under assets/
// has exactly this many files of each kind, and the local server's seeded
// world uses no id beyond them.
namespace PictureCounts {
constexpr int kHeads = 12;
constexpr int kMoves = 24;          // one picture per move of the local server's catalogue
constexpr int kGimmicks = 6;        // chair, ladder, table, kendo stick, trash can, steel steps
constexpr int kShows = 16;          // one picture per show: five weekly shows, then the eleven big shows
constexpr int kRingBackgrounds = 3; // one per show background id
constexpr int kBigShowBanners = 11;
}  // namespace PictureCounts
