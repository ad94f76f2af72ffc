#include "engine/draw_list.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

uint64_t DrawList::touchedAt(Vec2 p) const {
    // Hit rects stay upright when a picture turns.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->has(DrawItem::kTouch) && it->rect.contains(p)) return it->object;
    return 0;
}

float canvasScale(Vec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return 1;
    return std::min(pixels.x / kCanvasWidth, pixels.y / kCanvasHeight);
}

}  // namespace engine
