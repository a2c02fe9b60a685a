#pragma once
// Offscreen: an ARGB surface with SDL's software renderer drawing into it.
// Needs no display and no video driver, and gives the same pixels on every
// run, so screenshots and pixel tests are reproducible.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

class Offscreen {
 public:
  Offscreen(int width, int height);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  SDL_Renderer* Renderer() const { return renderer_; }

  // 0xAARRGGBB of one pixel (0 outside the surface).
  uint32_t Pixel(int x, int y) const;
  // Writes the surface as PNG; false (and a logged error) on failure.
  bool SavePng(const std::string& path) const;

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};
