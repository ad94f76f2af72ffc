#pragma once
// The logical canvas fitted into the window's pixels: scaled uniformly to the
// largest size that fits, centred, with bars on the two spare sides.
#include <algorithm>

#include "engine/engine.h"

namespace platform {

struct Letterbox {
    float scale = 1;  // pixels per canvas point
    float offsetX = 0, offsetY = 0;  // pixel position of the canvas origin

    static Letterbox fit(float pixelWidth, float pixelHeight) {
        Letterbox box;
        if (pixelWidth <= 0 || pixelHeight <= 0) return box;
        box.scale = engine::canvasScale({pixelWidth, pixelHeight});  // as the draw list measures its pixels
        box.offsetX = (pixelWidth - engine::kCanvasWidth * box.scale) / 2;
        box.offsetY = (pixelHeight - engine::kCanvasHeight * box.scale) / 2;
        return box;
    }

    engine::Vec2 toCanvas(engine::Vec2 pixel) const {
        return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale};
    }
    engine::Vec2 toPixels(engine::Vec2 point) const { return {offsetX + point.x * scale, offsetY + point.y * scale}; }
    engine::Rect toPixels(const engine::Rect& r) const {
        return {offsetX + r.x * scale, offsetY + r.y * scale, r.w * scale, r.h * scale};
    }
    // The canvas itself, in pixels.
    engine::Rect canvasPixels() const { return toPixels(engine::Rect{0, 0, engine::kCanvasWidth, engine::kCanvasHeight}); }
};

}  // namespace platform
