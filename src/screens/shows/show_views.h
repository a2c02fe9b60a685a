#pragma once
// What the show rows and screens write alike: a server date as the player
// reads it, and the picture of a card's show.
#include <string>
#include <string_view>

#include "platform/ptr.h"
#include "platform/ref.h"

class RenderShowImage;
namespace Models {
class Show;
}

namespace ShowDates {
// "07:05 PM Jan 06": the show-card rows, the details and the results.
inline constexpr const char* kCardFormat = "hh:mm tt MMM dd";
// "Jan 06 07:05 PM": the recent shows.
inline constexpr const char* kRecentFormat = "MMM dd hh:mm tt";
}  // namespace ShowDates

// A server date (UTC text) in the device's local time, written in `format`;
// empty for empty text, and for text that is no date (with a warning).
std::string FormatShowDate(const std::string& serverDate, std::string_view format);

// Points `image` at the picture of `show` and draws it; nothing when either is unset.
void RenderPictureOf(const Ref<RenderShowImage>& image, const Ptr<Models::Show>& show);
