#pragma once
// Geometry shared by the engine's touch handling and its draw list:
// where an open drop-down's option rows lie.
#include <algorithm>

#include "engine/object.h"

namespace engine {

constexpr int kDropdownVisibleRows = 7;
constexpr float kDragSlop = 12;  // points a finger may move before a tap becomes a drag

// The open list hangs below the drop-down, rows as tall as the drop-down itself.
inline Rect dropdownListRect(const GameObject& o) {
    Rect r = o.canvasRect();
    int rows = std::min<int>(kDropdownVisibleRows, static_cast<int>(o.dropdown->options.size()));
    return {r.x, r.y + r.h, r.w, r.h * rows};
}

inline float clampDropdownScroll(const GameObject& o, float scroll) {
    float rowH = o.size.y;
    float content = rowH * static_cast<float>(o.dropdown->options.size());
    float maxScroll = std::max(0.0f, content - dropdownListRect(o).h);
    return std::clamp(scroll, 0.0f, maxScroll);
}

inline float dropdownScrollToShow(const GameObject& o, int index) { return o.size.y * static_cast<float>(index); }

// Row under p, or -1 outside the list.
inline int dropdownOptionAt(const GameObject& o, Vec2 p) {
    Rect list = dropdownListRect(o);
    if (!list.contains(p) || o.size.y <= 0) return -1;
    int index = static_cast<int>((p.y - list.y + o.dropdown->scroll) / o.size.y);
    return index < static_cast<int>(o.dropdown->options.size()) ? index : -1;
}

}  // namespace engine
