#pragma once
// Painter: the drawing primitives of the renderer, in canvas units, over an
// SDL_Renderer (a window's, or a software renderer drawing into a surface).
// Text and SVG artwork are rasterised at the output size and cached as
// textures; rounded panels come from a cached anti-aliased nine-slice. Every
// cache is dropped when the output size changes, so nothing is ever a scaled
// bitmap. The painter does not own the SDL_Renderer; it must outlive the
// painter's textures (destroy the painter first). A painter may be made
// before its renderer exists (a null one) and given it later with SetTarget;
// until then it can only prepare.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/image.h"
#include "platform/rect.h"
#include "platform/render/canvas_map.h"
#include "platform/render/font_files.h"
#include "platform/text.h"

struct SDL_Renderer;

struct PanelLook {
  Color color{};
  float radius = 0;
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0;
};

// A fill fraction below 1 cuts what is drawn: from the left edge
// (Horizontal) or clockwise from twelve o'clock (Radial).
struct Fill {
  FillMethod method = FillMethod::None;
  float fraction = 1;  // clamped to 0..1 when drawn
};

class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::string assetDir, FontFiles fonts);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  void SetTarget(SDL_Renderer* renderer);

  // Starts a frame on an output of the given pixel size: clears it to
  // `letterbox`, paints the canvas area with `background`, and drops every
  // cache if the size changed since the last frame.
  void BeginFrame(int outputW, int outputH, Color letterbox, Color background);
  const CanvasMap& Map() const;

  // Between these two calls the drawing calls draw nothing: each folds what
  // it was asked to draw into a hash of the frame, so a frame that would look
  // exactly like the last one can be skipped. Clipping and Visible work as
  // when drawing; MeasureText still measures.
  void BeginFingerprint(int outputW, int outputH, Color letterbox, Color background);
  uint64_t EndFingerprint();

  // Between these two calls the drawing calls draw nothing either, but lay
  // out and rasterise what they would draw (text, pictures, panel corners)
  // at that output size; a frame drawn later at the same size only turns the
  // rasters into textures. Needs no renderer, so it can run on another thread
  // while the renderer is being made, as long as nothing else uses the
  // painter meanwhile.
  // With an art cache, preparing also rasterises what the last start's first
  // frame drew, as KeepFirstFrame listed it.
  void BeginPrepare(int outputW, int outputH);
  void EndPrepare();

  void Panel(const Rect& r, const PanelLook& look, Fill fill = {});
  // An SVG from the asset folder by name ("icons/coins" -> icons/coins.svg),
  // fitted inside `r` keeping its aspect and centred (or, without
  // `preserveAspect`, stretched to fill it). `tint` multiplies it.
  void Svg(std::string_view name, const Rect& r, Color tint = {}, Fill fill = {}, float rotationDegrees = 0,
           bool preserveAspect = true);
  void Text(std::string_view text, const Rect& r, const TextStyle& style);
  // Size of the text block in view units when wrapped at `maxWidth` (0: no wrap).
  Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth);

  // Replaces the clip in force with `r` (within the canvas).
  void SetClip(const Rect& r);
  // Clipping nests: each push intersects with the clip already in force.
  void PushClip(const Rect& r);
  void PopClip();
  // Whether anything drawn at `r` could be seen inside the clip in force.
  bool Visible(const Rect& r) const;

  bool HasSvg(std::string_view name);
  // Keeps the rasters of the first frame's pictures in `dir` and reads them
  // from there at the next start instead of rasterising them again.
  void SetArtCache(std::filesystem::path dir);
  // Lists in the art cache what the frame just drawn used, for the next
  // start to prepare (see BeginPrepare). Call it after the first frame.
  void KeepFirstFrame();
  void DropCaches();
  // Number of textures held by the caches, counting rasters that become
  // textures when first drawn (for tests and benchmarks).
  size_t CachedTextureCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
