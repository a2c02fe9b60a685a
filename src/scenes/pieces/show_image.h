#pragma once
// The show picture as a piece: one picture per show ("shows/1" … up to the
// picture count), all hidden until RenderShowImage shows the one of its show.
// Pictures are named "Show<id>".
#include <string>

#include "platform/rect.h"

class RenderShowImage;
class View;

namespace Pieces {
RenderShowImage& ShowImage(View& parent, std::string name, const RectTransform& rect);
}  // namespace Pieces
