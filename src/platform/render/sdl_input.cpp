/*
 * Translates one SDL event per call into InputRouter calls, with pointer positions converted to
 * canvas units. Events it does not handle are ignored and still return true.
 */
#include "platform/render/sdl_input.h"

#include <SDL2/SDL.h>

#include "platform/render/input_router.h"

bool FeedSdlEvent(const SDL_Event& e, InputRouter& input, const CanvasMap& map, float ppp) {
  // Window points become output pixels before the canvas map applies: at ppp 2, x = 100 is pixel
  // 200.
  auto at = [&](int x, int y) { return map.ToCanvas(x * ppp, y * ppp); };
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) input.PointerDown(at(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) input.PointerUp(at(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, so hovering sends nothing.
      if (e.motion.state & SDL_BUTTON_LMASK) input.PointerMove(at(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      // The precise value keeps fractions of a step; when it is 0 the whole-step count is used.
      float steps = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
      // A flipped wheel reports opposite signs, so this restores the usual direction.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      // SDL's positive y is a turn away from the user: scroll back up.
      input.Wheel(at(e.wheel.mouseX, e.wheel.mouseY), -steps);
      break;
    }
    case SDL_TEXTINPUT:
      input.TypeText(e.text.text);
      break;
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: input.Key(InputKey::Backspace); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.Key(InputKey::Return); break;
        case SDLK_ESCAPE: input.Key(InputKey::Escape); break;
        default: break;
      }
      break;
    default:
      break;
  }
  return true;
}
