#pragma once
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine {

// A picture made by code (not an asset), drawn by the GUI pass.
struct Texture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3, row by row
    uint64_t id = 0;           // lets a platform cache its upload

    Texture() = default;
    Texture(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 0), id(nextId()) {}
    void setPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        size_t i = (static_cast<size_t>(y) * width + x) * 3;
        rgb[i] = r, rgb[i + 1] = g, rgb[i + 2] = b;
    }

private:
    static uint64_t nextId() {
        static uint64_t n = 0;
        return ++n;
    }
};

// One draw of the immediate-mode GUI pass, in screen pixels.
struct GuiCommand {
    Rect pixels;
    const Texture* texture = nullptr;
    Color tint;
};

}  // namespace engine
