#pragma once
// Renderer: draws the active view tree of the App (the scene, then the views
// kept across scenes) through a Painter: Image panels and sprites, Text,
// TextInput fields with their caret, clipped scroll views, scale, tweens and
// spinning images. Any SDL_Renderer will do: a window's, or an Offscreen's
// software renderer for PNG screenshots.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/text.h"

class App;
class View;
struct SDL_Renderer;

struct RendererLook {
  Color letterbox = Color::Hex("#000000");
  Color background = Color::Hex("#12131A");
  // How a TextInput draws its text, its placeholder and its caret.
  TextStyle inputText{};
  Color placeholder = Color::Hex("#9AA0BC");
  Color caret = Color::Hex("#E8463A");
  float inputPadding = 32;
  // The outline of a text field's own panel while it has the focus.
  Color focusOutline = Color::Hex("#E8463A");
  // ... and while its error line is shown, whether focused or not.
  Color errorOutline = Color::Hex("#E5484D");
};

class Renderer {
 public:
  // `target` may be null until SetTarget; only Prepare works before it.
  Renderer(SDL_Renderer* target, std::string assetDir, RendererLook look = {});
  ~Renderer();
  void SetTarget(SDL_Renderer* target);

  // Lays out the App's views and rasterises the text and pictures of the
  // frame it would draw now at this output size, drawing nothing (see
  // Painter::BeginPrepare). Reads and lays out the views, so nothing else may
  // touch them meanwhile.
  void Prepare(App& app, int outputW, int outputH);

  // Lays out and draws one frame onto an output of the given pixel size.
  void Draw(App& app, int outputW, int outputH);
  // The same, but only when the frame would differ from the last one this
  // call drew, or when `force` (the window's contents were lost or resized).
  // Returns whether it drew. An idle screen then costs a walk of its views
  // per frame instead of a full repaint.
  bool DrawIfChanged(App& app, int outputW, int outputH, bool force);
  // The same for a single tree (tests, benchmarks).
  void DrawTree(View& root, int outputW, int outputH, Ticks now);

  Painter& GetPainter() { return painter_; }
  RendererLook look;

 private:
  void ListApp(App& app);
  void DrawItems(Ticks now);
  void DrawView(const DrawItem& item, Ticks now);

  Painter painter_;
  std::vector<DrawItem> items_;
  uint64_t lastPrint_ = 0;
  bool drewOnce_ = false;
};
