#pragma once
// Draws the App's current frame offscreen (software renderer, no display, no
// video driver) and writes it as a PNG. Returns false, with the reason
// logged, when the file could not be written.
#include <string>

#include "platform/render/renderer.h"

class App;

bool SaveScreenshot(App& app, const std::string& path, int width, int height, const std::string& assetDir,
                    const RendererLook& look = {});
