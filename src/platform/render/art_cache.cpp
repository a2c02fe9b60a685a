/*
 * Keeps rasterised SVG images on disk, so the same drawing at the same size can be loaded instead
 * of drawn again. Store writes a header and the raw pixel rows to a file named after the source
 * hash and requested size. Load rebuilds the expected header from the same inputs and accepts the
 * file only if it agrees. Load returns null on failure and Store gives up silently, so callers
 * must be able to draw the image themselves.
 */
#include "platform/render/art_cache.h"

#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace ArtCache {
namespace {
constexpr char kMagic[8] = {'R', 'V', 'A', 'R', 'T', '0', '0', '1'};

// Written and read as raw bytes, so a change to the fields or their order needs a new kMagic, or
// old files would be misread.
struct Header {
  char magic[8];
  uint64_t sourceHash;
  uint32_t rasteriser;  // SDL_image's version: another rasteriser draws other pixels
  int32_t askedW, askedH;
  int32_t w, h;
  uint32_t format;  // the raster's own pixel format, kept as it is: converting it moves edge pixels
};

uint64_t Fnv1a(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

uint32_t RasteriserVersion() {
  const SDL_version* v = IMG_Linked_Version();
  // Version 2.6.3 becomes 0x020603.
  return (uint32_t{v->major} << 16) | (uint32_t{v->minor} << 8) | v->patch;
}

// Leaves w, h and format zero: only Store knows the real raster and fills them in.
Header Expected(std::string_view svg, int w, int h) {
  Header e{};
  std::memcpy(e.magic, kMagic, sizeof kMagic);
  e.sourceHash = Fnv1a(svg);
  e.rasteriser = RasteriserVersion();
  e.askedW = w;
  e.askedH = h;
  return e;
}

// The rasteriser version is not part of the name, so after an upgrade the new raster replaces the
// outdated file.
std::filesystem::path EntryPath(const std::filesystem::path& dir, const Header& e) {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(e.sourceHash), e.askedW,
                e.askedH);
  return dir / name;
}
}  // namespace

// The caller owns the returned surface and must free it.
SDL_Surface* Load(const std::filesystem::path& dir, std::string_view svg, int w, int h) {
  if (dir.empty() || w <= 0 || h <= 0) return nullptr;
  const Header want = Expected(svg, w, h);
  std::ifstream in(EntryPath(dir, want), std::ios::binary);
  Header got{};
  if (!in || !in.read(reinterpret_cast<char*>(&got), sizeof got)) return nullptr;
  // The raster may differ from the asked size, but only within limits, so a damaged header cannot
  // cause a huge allocation: a 100 x 50 request accepts at most 416 x 216.
  if (std::memcmp(got.magic, want.magic, sizeof kMagic) != 0 || got.sourceHash != want.sourceHash ||
      got.rasteriser != want.rasteriser || got.askedW != w || got.askedH != h || got.w <= 0 || got.h <= 0 ||
      got.w > 4 * w + 16 || got.h > 4 * h + 16 ||
      SDL_BYTESPERPIXEL(got.format) != 4 || SDL_ISPIXELFORMAT_FOURCC(got.format))
    return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, got.w, got.h, 32, got.format);
  if (!s) return nullptr;
  bool ok = true;
  // Rows are packed in the file but may be padded in the surface, so each is read to its own pitch
  // offset.
  for (int y = 0; y < got.h && ok; ++y)
    ok = static_cast<bool>(in.read(static_cast<char*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                                   static_cast<std::streamsize>(got.w) * 4));
  // A short file is a damaged one; so is one with bytes after the pixels.
  if (ok) ok = in.peek() == std::ifstream::traits_type::eof();
  if (!ok) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

void Store(const std::filesystem::path& dir, std::string_view svg, int w, int h, SDL_Surface* raster) {
  if (dir.empty() || !raster || w <= 0 || h <= 0) return;
  // Load accepts only 4-byte pixels, and a surface that needs locking has no directly readable
  // pixels.
  if (raster->format->BytesPerPixel != 4 || SDL_MUSTLOCK(raster)) return;
  Header e = Expected(svg, w, h);
  e.w = raster->w;
  e.h = raster->h;
  e.format = raster->format->format;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::filesystem::path path = EntryPath(dir, e);
  // Written aside and renamed into place, so a reader never sees half a file.
  const std::filesystem::path temp = path.string() + ".part" + std::to_string(::getpid());
  bool ok = false;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    ok = static_cast<bool>(out.write(reinterpret_cast<const char*>(&e), sizeof e));
    for (int y = 0; y < raster->h && ok; ++y)
      ok = static_cast<bool>(out.write(static_cast<const char*>(raster->pixels) + static_cast<size_t>(y) * raster->pitch,
                                       static_cast<std::streamsize>(raster->w) * 4));
    // Flushing brings out write errors still hidden by the buffer, and the end of the block closes
    // the file before the rename.
    ok = ok && static_cast<bool>(out.flush());
  }
  if (ok) std::filesystem::rename(temp, path, ec);
  if (!ok || ec) std::filesystem::remove(temp, ec);
}
}  // namespace ArtCache
