/*
 * Flattens views into the shared list items_ and replays that list through the Painter. ListApp or
 * DrawTree refills the list first; DrawItems then walks it, setting clips, and hands the visible
 * pieces to DrawView. What the walk produces depends on the mode the Painter was put in
 * beforehand: rasters only, a hash of the frame, or real drawing. Because the three share one
 * walk, a change to DrawView reaches preparing, fingerprinting and painting alike.
 */
#include "platform/render/renderer.h"

#include <cmath>

#include "platform/app.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/render/tween_player.h"
#include "platform/text_input.h"
#include "platform/view.h"

namespace {
constexpr Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};

// Scales alpha and keeps the colour: a = 200 at alpha 0.5 gives 100. Clamping below at 0 and
// returning early from 1 up keeps the result within a byte.
Color Faded(Color c, float alpha) {
  if (alpha >= 1) return c;
  return c.WithAlpha(static_cast<uint8_t>(std::lround(c.a * std::max(0.f, alpha))));
}

// A colour drawn `shade` as bright (a pressed button's fill), alpha kept.
Color Shaded(Color c, float shade) {
  if (shade >= 1) return c;
  auto f = [shade](uint8_t v) { return static_cast<uint8_t>(std::lround(v * shade)); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

// A soft shadow under a rect: three widening, faint rounded layers, a little
// lower than the rect, so the piece seems to float over what is behind it.
void SoftShadow(Painter& painter, const Rect& r, float spread, float radius, float alpha) {
  constexpr int kLayers = 3;
  for (int k = kLayers; k >= 1; --k) {
    // The largest layer goes first, so the overlaps darken toward the rect. With spread 12, grow
    // is 12, 8, then 4, and the shift of 6 puts the tops at y - 6, y - 2 and y + 2.
    float grow = spread * k / kLayers;
    Rect s{r.x - grow, r.y - grow + spread * 0.5f, r.w + 2 * grow, r.h + 2 * grow};
    painter.Panel(s, PanelLook{Faded(Color{0, 0, 0, 56}, alpha), radius + grow});
  }
}
}  // namespace

Renderer::Renderer(SDL_Renderer* target, std::string assetDir, RendererLook look)
    : look(look), painter_(target, std::move(assetDir), FindFontFiles()) {}

Renderer::~Renderer() = default;

void Renderer::SetTarget(SDL_Renderer* target) { painter_.SetTarget(target); }

void Renderer::Prepare(App& app, int outputW, int outputH) {
  ListApp(app);
  painter_.BeginPrepare(outputW, outputH);
  DrawItems(app.Now());
  painter_.EndPrepare();
}

void Renderer::ListApp(App& app) {
  items_.clear();
  DrawListOptions options{app.Now(), true};
  // The kept views are listed after the scene, so they are painted over it.
  for (View* root : {&app.SceneRoot(), &app.KeptRoot()}) ListRootChildren(*root, kCanvas, options, items_);
}

void Renderer::Draw(App& app, int outputW, int outputH) {
  ListApp(app);
  painter_.BeginFrame(outputW, outputH, look.letterbox, look.background);
  DrawItems(app.Now());
}

// The list is built once and walked twice, first to hash and then to paint. The hash is taken even
// when forced, so lastPrint_ matches what was painted. drewOnce_ covers the first call, when
// lastPrint_ is not yet the hash of a frame.
bool Renderer::DrawIfChanged(App& app, int outputW, int outputH, bool force) {
  ListApp(app);
  painter_.BeginFingerprint(outputW, outputH, look.letterbox, look.background);
  DrawItems(app.Now());
  uint64_t print = painter_.EndFingerprint();
  if (!force && drewOnce_ && print == lastPrint_) return false;
  painter_.BeginFrame(outputW, outputH, look.letterbox, look.background);
  DrawItems(app.Now());
  lastPrint_ = print;
  drewOnce_ = true;
  return true;
}

void Renderer::DrawTree(View& root, int outputW, int outputH, Ticks now) {
  items_.clear();
  // Layout has to come first, since the draw list is built from its results.
  ApplyLayout(root, kCanvas);
  BuildDrawList(root, kCanvas, {now, true}, items_);
  painter_.BeginFrame(outputW, outputH, look.letterbox, look.background);
  DrawItems(now);
}

void Renderer::DrawItems(Ticks now) {
  // Points at the clip last set, inside items_, which must not change during the walk. Starting
  // from null makes the first item drawn set its own clip instead of inheriting an older one.
  const Rect* clip = nullptr;
  for (const DrawItem& item : items_) {
    if (item.alpha <= 0 || item.rect.w <= 0 || item.rect.h <= 0) continue;
    if (!clip || !(*clip == item.clip)) {
      painter_.SetClip(item.clip);
      clip = &item.clip;
    }
    DrawView(item, now);
  }
}

void Renderer::DrawView(const DrawItem& item, Ticks now) {
  View& v = *item.view;
  // Leaving here also skips SlideFill::Shown, so a bar outside the clip does not start or retarget
  // its slide until it comes into view.
  if (!painter_.Visible(item.rect)) return;
  auto* input = v.GetComponent<TextInput>();
  for (auto* image : v.GetComponents<Image>()) {
    if (image->shadow > 0) SoftShadow(painter_, item.rect, image->shadow * item.scale, image->cornerRadius * item.scale, item.alpha);
    Fill fill{image->fillMethod, image->Fill()};
    // Shown keeps state, yet the hashing and painting passes may both call it: at an unchanged
    // `now`, a slide just retargeted still returns its starting value.
    if (auto* slide = v.GetComponent<SlideFill>()) fill.fraction = slide->Shown(fill.fraction, now);
    if (image->sprite.empty()) {
      Color outline = image->outline;
      // Only a panel that already has an outline is recoloured, and an error wins over focus.
      if (input && image->outlineWidth > 0) {
        if (input->ShowsError())
          outline = look.errorOutline;
        else if (input->focused)
          outline = look.focusOutline;
      }
      PanelLook panel{Faded(Shaded(image->color, item.shade), item.alpha), image->cornerRadius * item.scale,
                      Faded(outline, item.alpha), image->outlineWidth * item.scale};
      painter_.Panel(item.rect, panel, fill);
    } else {
      float angle = 0;
      if (auto* spin = v.GetComponent<Spin>()) angle = spin->AngleAt(now);
      painter_.Svg(image->sprite, item.rect, Faded(Shaded(image->color, item.shade), item.alpha), fill, angle,
                   image->preserveAspect);
    }
  }
  if (auto* text = v.GetComponent<Text>(); text && !text->text.empty()) {
    TextStyle style = text->style;
    style.size *= item.scale;
    style.letterSpacing *= item.scale;
    style.color = Faded(style.color, item.alpha);
    painter_.Text(text->text, item.rect, style);
  }
  if (input) {
    float pad = look.inputPadding * item.scale;
    // Padding is taken off the sides only; a field narrower than both pads gets width 0, not a
    // negative one.
    Rect inner{item.rect.x + pad, item.rect.y, std::max(0.f, item.rect.w - 2 * pad), item.rect.h};
    TextStyle style = look.inputText;
    style.size *= item.scale;
    style.wrap = false;
    style.valign = VAlign::Middle;
    bool empty = input->text.empty();
    if (empty && !input->placeholder.empty()) {
      TextStyle hint = style;
      hint.color = Faded(look.placeholder, item.alpha);
      painter_.Text(input->placeholder, inner, hint);
    }
    // Long text keeps its end in sight: it is drawn right-aligned once it
    // no longer fits.
    float width = empty ? 0 : painter_.MeasureText(input->text, style, 0).x;
    if (width > inner.w) style.align = HAlign::Right;
    style.color = Faded(style.color, item.alpha);
    if (!empty) painter_.Text(input->text, inner, style);
    // The caret blinks twice a second while the field has the focus.
    if (input->focused && (now / (kTicksPerSecond / 2)) % 2 == 0) {
      // The caret stands at the end of the text. Centred text 100 wide in a field of 300 ends at
      // inner.x + 200.
      float x = style.align == HAlign::Right ? inner.x + inner.w
                : style.align == HAlign::Center ? inner.x + (inner.w + width) / 2
                                                : inner.x + width;
      float h = style.size * 1.2f;
      painter_.Panel({x + 2 * item.scale, item.rect.y + (item.rect.h - h) / 2, 4 * item.scale, h},
                     PanelLook{Faded(look.caret, item.alpha)});
    }
  }
}
