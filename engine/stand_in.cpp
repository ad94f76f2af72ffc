#include "engine/stand_in.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// FNV-1a of the name to a hue, at one saturation and lightness: pale enough for a black label.
Color colourOf(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    const float hue = static_cast<float>(h % 360) / 60.0f, s = 0.38f, l = 0.62f;
    const float c = (1 - std::fabs(2 * l - 1)) * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = l - c / 2;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

}  // namespace

Color standInColour(const DrawItem& d) {
    Color c = d.color;
    if (d.has(DrawItem::kIcon)) {
        c = colourOf(d.text);
    } else if (d.has(DrawItem::kWhiteImage)) {
        c = colourOf(d.text);
        c = {c.r * d.size, c.g * d.size, c.b * d.size, 1};
    }
    c.a = d.color.a;
    return c;
}

}  // namespace engine
