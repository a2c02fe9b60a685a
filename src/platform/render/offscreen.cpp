/*
 * Creates a memory surface and a software renderer that draws into it, then reads single pixels or
 * saves a PNG straight from that surface.
 */
#include "platform/render/offscreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/log.h"

Offscreen::Offscreen(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  // A failed surface leaves the renderer null too, so the one check below reports either failure.
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) Log::Error(std::string("Offscreen drawing unavailable: ") + SDL_GetError());
}

Offscreen::~Offscreen() {
  // The renderer draws into the surface, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

uint32_t Offscreen::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // Pitch counts bytes and may include row padding, so the row is found in bytes before indexing
  // whole pixels.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  return reinterpret_cast<const uint32_t*>(row)[x];
}

bool Offscreen::SavePng(const std::string& path) const {
  if (!surface_) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    Log::Error("Could not write the screenshot " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}
