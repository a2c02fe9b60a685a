/*
 * Runs a single Renderer::Draw against a temporary Offscreen target.
 */
#include "platform/render/screenshot.h"

#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"

bool SaveScreenshot(App& app, const std::string& path, int width, int height, const std::string& assetDir,
                    const RendererLook& look) {
  Offscreen target(width, height);
  if (!target.Ok()) return false;
  // Declared after the target, so its painter is destroyed before the SDL_Renderer it uses.
  Renderer renderer(target.Renderer(), assetDir, look);
  renderer.Draw(app, width, height);
  return target.SavePng(path);
}
