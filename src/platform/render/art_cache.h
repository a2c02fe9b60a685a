#pragma once
// Rasterised artwork kept on disk between runs, so the pictures of the first
// frame need not be rasterised again at every start. An entry is the raster
// of one SVG text at one pixel size, in the rasteriser's own pixel format; it is found by a hash of
// the text, the size and the rasteriser's version, and checked against all
// three when read, so a changed picture or a damaged file is rasterised anew.
#include <SDL2/SDL.h>

#include <filesystem>
#include <string_view>

namespace ArtCache {
// The cached raster of `svg` at w x h (the caller frees it), or null.
SDL_Surface* Load(const std::filesystem::path& dir, std::string_view svg, int w, int h);
// Stores `raster` (the raster of `svg` asked for at w x h); failures are
// ignored, as the picture can always be rasterised again.
void Store(const std::filesystem::path& dir, std::string_view svg, int w, int h, SDL_Surface* raster);
}  // namespace ArtCache
