#include "platform/render/painter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/log.h"
#include "platform/render/art_cache.h"
#include "platform/render/first_frame_list.h"
#include "platform/render/frame_hash.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Cache entries unused for this many frames are released.
constexpr uint64_t kEvictAfterFrames = 300;

float Clamp01(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
// The share of the shape that is drawn: all of it unless a fill method cuts it.
float Shown(const Fill& fill) { return fill.method == FillMethod::None ? 1.f : Clamp01(fill.fraction); }

struct TextureDeleter {
  void operator()(SDL_Texture* t) const {
    if (t) SDL_DestroyTexture(t);
  }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const {
    if (s) SDL_FreeSurface(s);
  }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Coverage of a rounded rectangle [0, n) x [0, n) with corner radius r at one
// sample point, in 0 / 1.
bool InsideRounded(float x, float y, float x0, float y0, float x1, float y1, float r) {
  if (x < x0 || y < y0 || x >= x1 || y >= y1) return false;
  if (r <= 0) return true;
  float cx = std::clamp(x, x0 + r, x1 - r);
  float cy = std::clamp(y, y0 + r, y1 - r);
  float dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= r * r;
}

// A square white mask of side 2c+1 whose alpha is the anti-aliased coverage of
// a rounded rect (radius r) or of its outline ring (thickness t > 0). The
// middle row and column are the stretchable parts of the nine-slice.
SurfacePtr MakeNineSliceMask(int c, int r, int t) {
  int n = 2 * c + 1;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return nullptr;
  constexpr int kSub = 4;
  auto* px = static_cast<uint32_t*>(s->pixels);
  float fn = static_cast<float>(n);
  float ri = std::max(0.f, static_cast<float>(r - t));
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          float fx = x + (sx + 0.5f) / kSub, fy = y + (sy + 0.5f) / kSub;
          bool in = InsideRounded(fx, fy, 0, 0, fn, fn, static_cast<float>(r));
          if (in && t > 0)
            in = !InsideRounded(fx, fy, static_cast<float>(t), static_cast<float>(t), fn - t, fn - t, ri);
          hits += in;
        }
      uint32_t a = static_cast<uint32_t>(std::lround(255.0 * hits / (kSub * kSub)));
      px[y * (s->pitch / 4) + x] = (a << 24) | 0x00FFFFFFu;
    }
  }
  return s;
}

SDL_Rect ToSdl(const PixelRect& p) { return {p.x, p.y, p.w, p.h}; }

size_t Utf8Next(std::string_view s, size_t i) {
  if (i >= s.size()) return s.size();
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return std::min(s.size(), i + len);
}

}  // namespace

struct Painter::Impl {
  SDL_Renderer* renderer = nullptr;  // null until SetTarget: only Prepare works then
  std::string assetDir;
  FontFiles fontFiles;
  std::filesystem::path artCache;  // empty: every picture is rasterised at every start
  CanvasMap map = CanvasMap::Fit(540, 960);
  bool haveSize = false;
  uint64_t frame = 0;
  std::vector<PixelRect> clips;
  bool fingerprinting = false;
  FrameHash print;
  // Between BeginPrepare and EndPrepare: rasterise, never touch the renderer.
  bool preparing = false;

  // Fonts by (bold, pixel size).
  std::map<std::pair<bool, int>, TTF_Font*> fonts;
  bool fontWarned = false;

  // A raster made while preparing waits in `pending` until it is first
  // drawn, when it becomes a texture.
  struct Cached {
    TexturePtr texture;
    SurfacePtr pending;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
    bool Ready() const { return texture || pending; }
  };
  // Nine-slice masks by (slice size, radius, outline thickness).
  std::map<std::tuple<int, int, int>, Cached> masks;
  // SVG rasterisations by name and box size in pixels.
  std::unordered_map<std::string, Cached> svgs;
  std::unordered_map<std::string, std::string> svgSources;  // file text by name ("" = missing)
  std::set<std::string> svgWarned;

  struct TextPiece {
    TexturePtr texture;
    SurfacePtr pending;
    int x = 0, y = 0, w = 0, h = 0;
  };
  struct TextBlock {
    std::vector<TextPiece> pieces;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
    FirstFrameList::Line laidOut;  // what it was laid out from
  };
  std::unordered_map<std::string, TextBlock> texts;
  // The list read at BeginPrepare: the first frame rewrites it only if it differs.
  std::optional<FirstFrameList> lastFirstFrame;

  ~Impl() {
    DropCaches();
  }

  void DropCaches() {
    masks.clear();
    svgs.clear();
    texts.clear();
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    fonts.clear();
  }

  // Every cache holds rasters at one output size: another size drops them.
  void FitOutput(int outputW, int outputH) {
    if (haveSize && outputW == map.outputW && outputH == map.outputH) return;
    DropCaches();
    map = CanvasMap::Fit(outputW, outputH);
    haveSize = true;
  }

  void Evict() {
    if (frame % 60 != 0) return;
    auto old = [&](uint64_t used) { return frame > used + kEvictAfterFrames; };
    std::erase_if(svgs, [&](auto& kv) { return old(kv.second.lastUsed); });
    std::erase_if(texts, [&](auto& kv) { return old(kv.second.lastUsed); });
  }

  // --- the first frame, from one start to the next -------------------------
  // Rasterises what the last start's first frame drew, if it was drawn at
  // this output size.
  void PrepareListed() {
    lastFirstFrame = FirstFrameList::Read(artCache);
    if (!lastFirstFrame || lastFirstFrame->outputW != map.outputW || lastFirstFrame->outputH != map.outputH) return;
    for (const auto& p : lastFirstFrame->pictures) SvgTexture(p.name, p.w, p.h);
    for (const auto& l : lastFirstFrame->lines) {
      TextStyle look;
      look.size = l.size;
      look.bold = l.bold;
      look.align = l.align;
      look.letterSpacing = l.letterSpacing;
      look.uppercase = l.uppercase;
      Layout(l.text, look, l.maxWidth);
    }
    for (const auto& c : lastFirstFrame->corners) Mask(c.slice, c.radius, c.thickness);
  }

  // What the frame just drawn used, in an order of its own (the caches' order
  // changes from run to run).
  FirstFrameList DrawnList() const {
    FirstFrameList list;
    list.outputW = map.outputW;
    list.outputH = map.outputH;
    for (const auto& [key, c] : svgs) {
      size_t at = key.rfind('@');
      int w = 0, h = 0;
      if (c.lastUsed == frame && c.Ready() && at != std::string::npos &&
          std::sscanf(key.c_str() + at + 1, "%dx%d", &w, &h) == 2)
        list.pictures.push_back({key.substr(0, at), w, h});
    }
    for (const auto& [key, block] : texts)
      if (block.lastUsed == frame) list.lines.push_back(block.laidOut);
    for (const auto& [key, m] : masks)
      if (m.lastUsed == frame && m.Ready()) list.corners.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key)});
    auto pictureKey = [](const FirstFrameList::Picture& p) { return std::tie(p.name, p.w, p.h); };
    auto lineKey = [](const FirstFrameList::Line& l) {
      return std::tie(l.text, l.size, l.bold, l.align, l.letterSpacing, l.uppercase, l.maxWidth);
    };
    auto cornerKey = [](const FirstFrameList::Corner& c) { return std::tie(c.slice, c.radius, c.thickness); };
    std::sort(list.pictures.begin(), list.pictures.end(),
              [&](const auto& a, const auto& b) { return pictureKey(a) < pictureKey(b); });
    std::sort(list.lines.begin(), list.lines.end(), [&](const auto& a, const auto& b) { return lineKey(a) < lineKey(b); });
    std::sort(list.corners.begin(), list.corners.end(),
              [&](const auto& a, const auto& b) { return cornerKey(a) < cornerKey(b); });
    return list;
  }

  // --- textures -----------------------------------------------------------
  // True while drawing calls must not reach the renderer.
  bool Dry() const { return fingerprinting || preparing; }

  TexturePtr MakeTexture(SDL_Surface* s) {
    TexturePtr tex(SDL_CreateTextureFromSurface(renderer, s));
    if (tex) SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    return tex;
  }
  // The texture of a raster, made from its pending surface when first needed.
  SDL_Texture* Upload(TexturePtr& texture, SurfacePtr& pending) {
    if (!texture && pending && renderer) {
      texture = MakeTexture(pending.get());
      pending.reset();
    }
    return texture.get();
  }

  // On a graphics card every fill is drawn as a tinted copy of a one-pixel
  // white texture, so fills and pictures share one way of drawing (one
  // shader, one blend mode): the renderer need not switch between them, nor
  // make a second pipeline for the first frame. SDL's software renderer fills
  // faster than it stretches a copy, so it keeps its own fills.
  bool tintedFills = false;
  TexturePtr white;
  void FillRect(const PixelRect& d, Color color, SDL_BlendMode blend = SDL_BLENDMODE_BLEND) {
    if (!tintedFills) {
      SDL_SetRenderDrawBlendMode(renderer, blend);
      SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
      SDL_Rect r = ToSdl(d);
      SDL_RenderFillRect(renderer, &r);
      return;
    }
    if (!white) {
      SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
      if (s) {
        *static_cast<uint32_t*>(s->pixels) = 0xFFFFFFFFu;
        white = MakeTexture(s.get());
      }
    }
    if (!white) {
      tintedFills = false;
      FillRect(d, color, blend);
      return;
    }
    // Clipped here rather than by SDL, as in NineSlice: stretching a clipped
    // one-pixel source could cut it to nothing.
    PixelRect seen = IntersectPixels(d, Clip());
    if (seen.Empty()) return;
    SDL_Rect r = ToSdl(seen);
    SDL_SetTextureColorMod(white.get(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(white.get(), color.a);
    SDL_RenderCopy(renderer, white.get(), nullptr, &r);
  }

  // --- clipping -----------------------------------------------------------
  const PixelRect& Clip() const { return clips.back(); }
  void ApplyClip() {
    if (Dry()) return;
    SDL_Rect r = ToSdl(Clip());
    // SDL treats an empty clip rect as "no clipping"; nothing is drawn while
    // the clip is empty (see Visible), so only non-empty rects reach SDL.
    if (!Clip().Empty()) SDL_RenderSetClipRect(renderer, &r);
  }
  bool VisiblePixels(const PixelRect& p) const {
    if (p.Empty() || Clip().Empty()) return false;
    return !IntersectPixels(p, Clip()).Empty();
  }

  // --- fonts and text -----------------------------------------------------
  TTF_Font* Font(bool bold, int px) {
    px = std::clamp(px, 1, 1000);
    auto key = std::make_pair(bold, px);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const std::string& file = bold ? fontFiles.bold : fontFiles.regular;
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), px);
    if (!font) {
      if (!fontWarned) Log::Error("Font not available: " + (file.empty() ? std::string("DejaVu Sans") : file));
      fontWarned = true;
      return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts[key] = font;
    return font;
  }

  int LineWidth(TTF_Font* font, std::string_view line, int spacing) {
    if (line.empty()) return 0;
    std::string s(line);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    if (spacing != 0) {
      int count = 0;
      for (size_t i = 0; i < line.size(); i = Utf8Next(line, i)) ++count;
      w += spacing * std::max(0, count - 1);
    }
    return w;
  }

  // Greedy word wrap; a word wider than the line is broken between characters.
  std::vector<std::string> WrapLines(TTF_Font* font, std::string_view text, int maxWidth, int spacing) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
      size_t nl = text.find('\n', start);
      std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
      if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
      if (maxWidth <= 0) {
        lines.emplace_back(para);
      } else {
        std::string line;
        size_t i = 0;
        while (i <= para.size()) {
          size_t sp = para.find(' ', i);
          std::string_view word = para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
          std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
          if (LineWidth(font, candidate, spacing) <= maxWidth || (line.empty() && word.empty())) {
            line = std::move(candidate);
          } else {
            if (!line.empty()) {
              lines.push_back(line);
              line.clear();
            }
            // Break an over-long word between characters.
            std::string piece;
            for (size_t k = 0; k < word.size();) {
              size_t next = Utf8Next(word, k);
              std::string grown = piece + std::string(word.substr(k, next - k));
              if (!piece.empty() && LineWidth(font, grown, spacing) > maxWidth) {
                lines.push_back(piece);
                piece = std::string(word.substr(k, next - k));
              } else {
                piece = std::move(grown);
              }
              k = next;
            }
            line = std::move(piece);
          }
          if (sp == std::string_view::npos) break;
          i = sp + 1;
        }
        lines.push_back(line);
      }
      if (nl == std::string_view::npos) break;
      start = nl + 1;
    }
    return lines;
  }

  // A run of text in white, tinted when drawn; its texture is made when it
  // is first drawn.
  SurfacePtr RenderRun(TTF_Font* font, const std::string& s, int& w, int& h) {
    SDL_Color white{255, 255, 255, 255};
    SurfacePtr surf(TTF_RenderUTF8_Blended(font, s.c_str(), white));
    if (!surf) return nullptr;
    w = surf->w;
    h = surf->h;
    return surf;
  }

  std::string TextKey(std::string_view text, const TextStyle& look, int maxWidth) const {
    std::ostringstream k;
    k << look.size << '|' << look.bold << '|' << static_cast<int>(look.align) << '|' << look.letterSpacing << '|'
      << look.uppercase << '|' << maxWidth << '|' << text;
    return k.str();
  }

  TextBlock* Layout(std::string_view text, const TextStyle& look, int maxWidth) {
    std::string key = TextKey(text, look, maxWidth);
    if (auto it = texts.find(key); it != texts.end()) {
      it->second.lastUsed = frame;
      return &it->second;
    }
    TTF_Font* font = Font(look.bold, map.ToPixels(look.size));
    if (!font) return nullptr;
    FirstFrameList::Line laidOut{std::string(text), look.size, look.bold, look.align, look.letterSpacing,
                                 look.uppercase, maxWidth};
    std::string shown(text);
    if (look.uppercase)
      for (char& ch : shown)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    text = shown;
    int spacing = map.ToPixels(look.letterSpacing);
    auto lines = WrapLines(font, text, maxWidth, spacing);
    int lineSkip = TTF_FontLineSkip(font);
    int height = TTF_FontHeight(font);
    TextBlock block;
    block.lastUsed = frame;
    block.laidOut = std::move(laidOut);
    std::vector<int> widths;
    for (auto& line : lines) widths.push_back(LineWidth(font, line, spacing));
    int blockW = 0;
    for (int w : widths) blockW = std::max(blockW, w);
    int alignW = maxWidth > 0 ? maxWidth : blockW;
    for (size_t li = 0; li < lines.size(); ++li) {
      const std::string& line = lines[li];
      int y = static_cast<int>(li) * lineSkip;
      int x = look.align == HAlign::Left ? 0
              : look.align == HAlign::Center ? (alignW - widths[li]) / 2
                                             : alignW - widths[li];
      if (line.empty()) continue;
      if (spacing == 0) {
        TextPiece p;
        p.pending = RenderRun(font, line, p.w, p.h);
        p.x = x;
        p.y = y;
        if (p.pending) block.pieces.push_back(std::move(p));
      } else {
        // Letter-spaced headings: one piece per character.
        for (size_t i = 0; i < line.size();) {
          size_t next = Utf8Next(line, i);
          std::string ch = line.substr(i, next - i);
          TextPiece p;
          if (ch != " ") p.pending = RenderRun(font, ch, p.w, p.h);
          int advance = LineWidth(font, ch, 0);
          p.x = x;
          p.y = y;
          if (p.pending) block.pieces.push_back(std::move(p));
          x += advance + spacing;
          i = next;
        }
      }
    }
    block.w = alignW;
    block.h = lines.empty() ? 0 : static_cast<int>(lines.size() - 1) * lineSkip + height;
    return &texts.emplace(std::move(key), std::move(block)).first->second;
  }

  // --- SVG ----------------------------------------------------------------
  const std::string& SvgSource(std::string_view name) {
    std::string key(name);
    if (auto it = svgSources.find(key); it != svgSources.end()) return it->second;
    std::ifstream in(assetDir + "/" + key + ".svg", std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), {});
    if (text.empty() && svgWarned.insert(key).second) Log::Warning("Artwork not found: " + key);
    return svgSources.emplace(key, std::move(text)).first->second;
  }

  // The size the SVG's root element declares (width / height, else its viewBox).
  Vec2 NaturalSize(std::string_view name) {
    const std::string& src = SvgSource(name);
    size_t open = src.find("<svg");
    if (open == std::string::npos) return {};
    size_t close = src.find('>', open);
    std::string tag = src.substr(open, close - open);
    auto number = [&](const std::string& attr) -> float {
      size_t at = tag.find(" " + attr + "=\"");
      if (at == std::string::npos) return 0;
      return std::strtof(tag.c_str() + at + attr.size() + 3, nullptr);
    };
    Vec2 size{number("width"), number("height")};
    if (size.x <= 0 || size.y <= 0) {
      size_t vb = tag.find("viewBox=\"");
      if (vb != std::string::npos) {
        float x, y, w, h;
        if (std::sscanf(tag.c_str() + vb + 9, "%f %f %f %f", &x, &y, &w, &h) == 4) size = {w, h};
      }
    }
    return size;
  }

  Cached* SvgTexture(std::string_view name, int w, int h) {
    std::string key = std::string(name) + '@' + std::to_string(w) + 'x' + std::to_string(h);
    if (auto it = svgs.find(key); it != svgs.end()) {
      it->second.lastUsed = frame;
      return it->second.Ready() ? &it->second : nullptr;
    }
    Cached c;
    c.lastUsed = frame;
    const std::string& src = SvgSource(name);
    if (!src.empty()) {
      // Only the first frame's pictures are kept on disk: they are what the
      // next start waits for, and a window being resized would otherwise
      // write a raster at every size it passes through. Later pictures are
      // never stored, so they are not looked for either (no hash, no file).
      const bool firstFrame = frame <= 1;
      SurfacePtr surf(firstFrame ? ArtCache::Load(artCache, src, w, h) : nullptr);
      if (!surf) {
        SDL_RWops* rw = SDL_RWFromConstMem(src.data(), static_cast<int>(src.size()));
        surf.reset(rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr);
        if (rw) SDL_RWclose(rw);
        if (surf && firstFrame) ArtCache::Store(artCache, src, w, h, surf.get());
      }
      if (surf) {
        c.w = surf->w;
        c.h = surf->h;
        c.pending = std::move(surf);
      } else if (svgWarned.insert(std::string(name) + "#load").second) {
        Log::Warning("Artwork could not be drawn: " + std::string(name));
      }
    }
    auto& slot = svgs[key] = std::move(c);
    return slot.Ready() ? &slot : nullptr;
  }

  // --- panels -------------------------------------------------------------
  Cached* Mask(int c, int r, int t) {
    auto key = std::make_tuple(c, r, t);
    if (auto it = masks.find(key); it != masks.end()) {
      it->second.lastUsed = frame;
      return &it->second;
    }
    Cached m;
    m.lastUsed = frame;
    m.pending = MakeNineSliceMask(c, r, t);
    if (m.pending) m.w = m.h = m.pending->w;
    return &(masks[key] = std::move(m));
  }

  void NineSlice(SDL_Texture* tex, int c, const PixelRect& d) {
    // Source columns/rows: [0, c) corner, [c, c+1) stretch, [c+1, 2c+1) corner.
    int sx[3] = {0, c, c + 1}, sw[3] = {c, 1, c};
    int dx[3] = {d.x, d.x + c, d.x + d.w - c}, dw[3] = {c, d.w - 2 * c, c};
    int dy[3] = {d.y, d.y + c, d.y + d.h - c}, dh[3] = {c, d.h - 2 * c, c};
    const PixelRect& clip = Clip();
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        if (dw[col] <= 0 || dh[row] <= 0 || sw[col] <= 0 || sw[row] <= 0) continue;
        // Clipped here rather than by SDL: its software renderer scales the
        // source of a clipped stretched copy and loses one-pixel slices.
        PixelRect piece{dx[col], dy[row], dw[col], dh[row]};
        PixelRect seen = IntersectPixels(piece, clip);
        if (seen.Empty()) continue;
        SDL_Rect src{sx[col], sx[row], sw[col], sw[row]};
        if (col != 1) {  // corners copy one to one: cut the source alike
          src.x += seen.x - piece.x;
          src.w = seen.w;
        }
        if (row != 1) {
          src.y += seen.y - piece.y;
          src.h = seen.h;
        }
        SDL_Rect dst = ToSdl(seen);
        SDL_RenderCopy(renderer, tex, &src, &dst);
      }
  }

  void RoundedShape(const PixelRect& d, int radius, int thickness, Color color) {
    if (color.a == 0) return;
    if (radius <= 0 && thickness <= 0) {
      if (preparing) return;
      FillRect(d, color);
      return;
    }
    int c = std::max(radius, thickness);
    c = std::min({c, d.w / 2, d.h / 2});
    radius = std::min(radius, c);
    thickness = std::min(thickness, c);
    if (c <= 0) return;
    Cached* m = Mask(c, radius, thickness);
    if (preparing) return;
    SDL_Texture* tex = Upload(m->texture, m->pending);
    if (!tex) return;
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    NineSlice(tex, c, d);
  }

  // Draws `tex` into `dst` cut clockwise from twelve o'clock to `fraction`
  // of a turn, as a fan of triangles whose outer points follow the rect edge.
  void RadialCopy(SDL_Texture* tex, const PixelRect& dst, float fraction, Color tint) {
    float cx = dst.x + dst.w / 2.f, cy = dst.y + dst.h / 2.f;
    float hw = dst.w / 2.f, hh = dst.h / 2.f;
    auto edgePoint = [&](double angle) {
      // Angle 0 is straight up, growing clockwise.
      double dx = std::sin(angle), dy = -std::cos(angle);
      double t = 1e9;
      if (std::abs(dx) > 1e-9) t = std::min(t, hw / std::abs(dx));
      if (std::abs(dy) > 1e-9) t = std::min(t, hh / std::abs(dy));
      return SDL_FPoint{static_cast<float>(cx + dx * t), static_cast<float>(cy + dy * t)};
    };
    double end = fraction * 2 * kPi;
    std::vector<double> angles{0};
    double corner = std::atan2(hw, hh);  // angle of the top-right corner
    for (double a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner})
      if (a < end) angles.push_back(a);
    angles.push_back(end);
    SDL_Color col{tint.r, tint.g, tint.b, tint.a};
    std::vector<SDL_Vertex> verts;
    auto vertex = [&](SDL_FPoint p) {
      SDL_Vertex v;
      v.position = p;
      v.color = col;
      v.tex_coord = {(p.x - dst.x) / dst.w, (p.y - dst.y) / dst.h};
      return v;
    };
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
      verts.push_back(vertex({cx, cy}));
      verts.push_back(vertex(edgePoint(angles[i])));
      verts.push_back(vertex(edgePoint(angles[i + 1])));
    }
    if (!verts.empty()) SDL_RenderGeometry(renderer, tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
  }
};

Painter::Painter(SDL_Renderer* renderer, std::string assetDir, FontFiles fonts)
    : impl_(std::make_unique<Impl>()) {
  SetTarget(renderer);
  impl_->assetDir = std::move(assetDir);
  impl_->fontFiles = std::move(fonts);
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("Text drawing unavailable: ") + TTF_GetError());
  impl_->clips.push_back({0, 0, impl_->map.outputW, impl_->map.outputH});
}

Painter::~Painter() = default;

const CanvasMap& Painter::Map() const { return impl_->map; }

void Painter::SetArtCache(std::filesystem::path dir) { impl_->artCache = std::move(dir); }

void Painter::SetTarget(SDL_Renderer* renderer) {
  auto& m = *impl_;
  m.white.reset();
  m.renderer = renderer;
  SDL_RendererInfo info;
  m.tintedFills = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
}

void Painter::BeginPrepare(int outputW, int outputH) {
  auto& m = *impl_;
  m.FitOutput(outputW, outputH);
  m.preparing = true;
  m.clips.assign(1, m.map.CanvasPixels());
  m.PrepareListed();
}

void Painter::KeepFirstFrame() {
  auto& m = *impl_;
  if (m.artCache.empty()) return;
  FirstFrameList drawn = m.DrawnList();
  if (!m.lastFirstFrame || !(*m.lastFirstFrame == drawn)) drawn.Write(m.artCache);
  m.lastFirstFrame = std::move(drawn);
}

void Painter::EndPrepare() { impl_->preparing = false; }

void Painter::BeginFrame(int outputW, int outputH, Color letterbox, Color background) {
  auto& m = *impl_;
  ++m.frame;
  m.FitOutput(outputW, outputH);
  m.Evict();
  m.clips.assign(1, m.map.CanvasPixels());
  SDL_RenderSetClipRect(m.renderer, nullptr);
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m.renderer, letterbox.r, letterbox.g, letterbox.b, 255);
  SDL_RenderClear(m.renderer);
  // Opaque, so blending draws the same colour as a plain copy.
  m.FillRect(m.map.CanvasPixels(), background.WithAlpha(255), m.tintedFills ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  m.ApplyClip();
}

void Painter::BeginFingerprint(int outputW, int outputH, Color letterbox, Color background) {
  auto& m = *impl_;
  m.fingerprinting = true;
  m.print = FrameHash{};
  m.print.Mix(outputW, outputH, letterbox, background);
  m.clips.assign(1, m.map.CanvasPixels());
}

uint64_t Painter::EndFingerprint() {
  auto& m = *impl_;
  m.fingerprinting = false;
  return m.print.value;
}

void Painter::SetClip(const Rect& r) {
  auto& m = *impl_;
  if (m.fingerprinting) m.print.Mix('C', r);
  m.clips.assign(1, IntersectPixels(m.map.CanvasPixels(), m.map.ToPixels(r)));
  m.ApplyClip();
}

void Painter::PushClip(const Rect& r) {
  auto& m = *impl_;
  if (m.fingerprinting) m.print.Mix('(', r);
  m.clips.push_back(IntersectPixels(m.Clip(), m.map.ToPixels(r)));
  m.ApplyClip();
}

void Painter::PopClip() {
  auto& m = *impl_;
  if (m.fingerprinting) m.print.Mix(')');
  if (m.clips.size() > 1) m.clips.pop_back();
  m.ApplyClip();
}

bool Painter::Visible(const Rect& r) const { return impl_->VisiblePixels(impl_->map.ToPixels(r)); }

void Painter::Panel(const Rect& r, const PanelLook& look, Fill fill) {
  auto& m = *impl_;
  if (m.fingerprinting) {
    m.print.Mix('P', r, look.color, look.radius, look.outline, look.outlineWidth, fill.method, fill.fraction);
    return;
  }
  PixelRect d = m.map.ToPixels(r);
  float f = Shown(fill);
  if (!m.VisiblePixels(d) || f <= 0) return;
  float maxRadius = std::min(r.w, r.h) / 2;
  int radius = m.map.ToPixels(std::clamp(look.radius, 0.f, maxRadius));
  int thickness = look.outlineWidth > 0 ? std::max(1, m.map.ToPixels(look.outlineWidth)) : 0;
  bool cut = f < 1 && fill.method == FillMethod::Horizontal;
  if (cut) {
    // The panel keeps its full shape; the fill cuts what is seen of it.
    PixelRect keep = d;
    keep.w = static_cast<int>(std::lround(d.w * f));
    m.clips.push_back(IntersectPixels(m.Clip(), keep));
    if (m.Clip().Empty()) {
      m.clips.pop_back();
      return;
    }
    m.ApplyClip();
  }
  m.RoundedShape(d, radius, 0, look.color);
  if (thickness > 0) m.RoundedShape(d, radius, thickness, look.outline);
  if (cut) {
    m.clips.pop_back();
    m.ApplyClip();
  }
}

void Painter::Svg(std::string_view name, const Rect& r, Color tint, Fill fill, float rotationDegrees,
                  bool preserveAspect) {
  auto& m = *impl_;
  if (m.fingerprinting) {
    m.print.Mix('S', name, r, tint, fill.method, fill.fraction, rotationDegrees, preserveAspect);
    return;
  }
  PixelRect box = m.map.ToPixels(r);
  float f = Shown(fill);
  if (box.Empty() || f <= 0 || tint.a == 0) return;
  // Rotated art may reach outside its box; cull on the box grown to its diagonal.
  PixelRect cullBox = box;
  if (rotationDegrees != 0) {
    int grow = static_cast<int>(std::max(box.w, box.h) * 0.25f) + 1;
    cullBox = {box.x - grow, box.y - grow, box.w + 2 * grow, box.h + 2 * grow};
  }
  if (!m.VisiblePixels(cullBox)) return;
  int rw = box.w, rh = box.h;
  if (!preserveAspect) {
    // SVG rasterises at one scale: take the one that covers the box and let
    // the copy squeeze the other axis.
    Vec2 natural = m.NaturalSize(name);
    if (natural.x > 0 && natural.y > 0) {
      float s = std::max(box.w / natural.x, box.h / natural.y);
      rw = static_cast<int>(std::ceil(natural.x * s));
      rh = static_cast<int>(std::ceil(natural.y * s));
    }
  }
  Impl::Cached* c = m.SvgTexture(name, rw, rh);
  if (!c || m.preparing) return;
  SDL_Texture* tex = m.Upload(c->texture, c->pending);
  if (!tex) return;
  SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(tex, tint.a);
  PixelRect d = preserveAspect ? PixelRect{box.x + (box.w - c->w) / 2, box.y + (box.h - c->h) / 2, c->w, c->h} : box;
  if (f < 1 && fill.method == FillMethod::Radial) {
    m.RadialCopy(tex, d, f, tint);
    return;
  }
  SDL_Rect src{0, 0, c->w, c->h};
  SDL_Rect dst = ToSdl(d);
  if (f < 1 && fill.method == FillMethod::Horizontal) {
    src.w = static_cast<int>(std::lround(c->w * f));
    dst.w = static_cast<int>(std::lround(d.w * f));
  }
  if (src.w <= 0 || src.h <= 0) return;
  if (rotationDegrees != 0)
    SDL_RenderCopyEx(m.renderer, tex, &src, &dst, rotationDegrees, nullptr, SDL_FLIP_NONE);
  else
    SDL_RenderCopy(m.renderer, tex, &src, &dst);
}

void Painter::Text(std::string_view text, const Rect& r, const TextStyle& look) {
  auto& m = *impl_;
  if (m.fingerprinting) {
    m.print.Mix('T', text, r, look.size, look.bold, look.color, look.align, look.valign, look.wrap, look.uppercase,
                look.letterSpacing);
    return;
  }
  if (text.empty() || look.color.a == 0) return;
  PixelRect box = m.map.ToPixels(r);
  if (!m.VisiblePixels(box)) return;
  Impl::TextBlock* block = m.Layout(text, look, look.wrap ? std::max(1, box.w) : 0);
  if (!block || m.preparing) return;
  int x = box.x;
  if (!look.wrap) {
    // Unwrapped text is aligned against the box, not its own width.
    x = look.align == HAlign::Left ? box.x
        : look.align == HAlign::Center ? box.x + (box.w - block->w) / 2
                                       : box.x + box.w - block->w;
  }
  int y = look.valign == VAlign::Top ? box.y
          : look.valign == VAlign::Middle ? box.y + (box.h - block->h) / 2
                                          : box.y + box.h - block->h;
  for (auto& p : block->pieces) {
    SDL_Texture* tex = m.Upload(p.texture, p.pending);
    if (!tex) continue;
    SDL_SetTextureColorMod(tex, look.color.r, look.color.g, look.color.b);
    SDL_SetTextureAlphaMod(tex, look.color.a);
    SDL_Rect dst{x + p.x, y + p.y, p.w, p.h};
    SDL_RenderCopy(m.renderer, tex, nullptr, &dst);
  }
}

Vec2 Painter::MeasureText(std::string_view text, const TextStyle& look, float maxWidth) {
  auto& m = *impl_;
  Impl::TextBlock* block = m.Layout(text, look, maxWidth > 0 ? std::max(1, m.map.ToPixels(maxWidth)) : 0);
  if (!block) return {};
  int w = 0;
  for (auto& p : block->pieces) w = std::max(w, p.x + p.w);
  return {w / m.map.scale, block->h / m.map.scale};
}

bool Painter::HasSvg(std::string_view name) { return !impl_->SvgSource(name).empty(); }

void Painter::DropCaches() { impl_->DropCaches(); }

size_t Painter::CachedTextureCount() const {
  size_t n = impl_->masks.size();
  for (auto& [k, v] : impl_->svgs) n += v.Ready() ? 1 : 0;
  for (auto& [k, v] : impl_->texts) n += v.pieces.size();
  return n;
}
