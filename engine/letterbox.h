#pragma once
// The logical canvas fitted into a window's or a page's pixels: scaled
// uniformly to the largest size that fits, centred, with bars on the two spare
// sides. Every platform that draws the list fits it so, and maps touches back.
#include <algorithm>

#include "engine/engine.h"

namespace engine {

struct Letterbox {
    float scale = 1;  // pixels per canvas point
    float offsetX = 0, offsetY = 0;  // pixel position of the canvas origin

    static Letterbox fit(float pixelWidth, float pixelHeight) {
        Letterbox box;
        if (pixelWidth <= 0 || pixelHeight <= 0) return box;
        box.scale = canvasScale({pixelWidth, pixelHeight});  // as the draw list measures its pixels
        box.offsetX = (pixelWidth - kCanvasWidth * box.scale) / 2;
        box.offsetY = (pixelHeight - kCanvasHeight * box.scale) / 2;
        return box;
    }

    Vec2 toCanvas(Vec2 pixel) const {
        return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale};
    }
    Vec2 toPixels(Vec2 point) const { return {offsetX + point.x * scale, offsetY + point.y * scale}; }
    Rect toPixels(const Rect& r) const {
        return {offsetX + r.x * scale, offsetY + r.y * scale, r.w * scale, r.h * scale};
    }
    // The canvas itself, in pixels.
    Rect canvasPixels() const { return toPixels(Rect{0, 0, kCanvasWidth, kCanvasHeight}); }
};

}  // namespace engine
