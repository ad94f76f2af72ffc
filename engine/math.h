/*
 * Plain value types for positions, colours and rectangles; their defaulted comparisons are exact,
 * field by field.
 */
#pragma once

namespace engine {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// Axis-aligned rectangle in logical canvas points (origin top-left, y down).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // Right and bottom edges are outside, so abutting rectangles never share a point, and zero
    // width holds none.
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
};

}  // namespace engine
