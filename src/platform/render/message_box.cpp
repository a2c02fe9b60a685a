/*
 * Shows an error through SDL's message box.
 */
#include "platform/render/message_box.h"

#include <SDL2/SDL.h>

// Null parent: no window need exist.
bool ShowErrorBox(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}
