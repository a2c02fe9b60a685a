#pragma once
// The kit's look for the renderer (kept apart from theme.h so that screens
// including the theme do not pull in the renderer).
#include "platform/render/renderer.h"
#include "scenes/kit/theme.h"

namespace Theme {
// How the renderer draws what the kit does not build: the letterbox, the
// canvas background and the text fields' text, placeholder, caret and the
// outline of the focused field.
inline RendererLook Look() {
  RendererLook look;
  look.letterbox = kArena;  // bars beside a window of another shape blend with the screen
  look.background = kArena;
  look.inputText = Body(kText);
  look.placeholder = kMuted;
  look.caret = kAccent;
  look.focusOutline = kAccent;
  look.errorOutline = kLoss;
  look.inputPadding = 32;
  return look;
}
}  // namespace Theme
