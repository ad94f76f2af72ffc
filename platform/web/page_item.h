#pragma once
// One draw item as the page reads it (js/draw.js): sixteen 4-byte words in the
// module's memory. The page is handed pageItemLayout() when the module starts
// and reads every word, kind, flag and alignment by the names given there, so
// what the module writes and what the page reads are defined here alone.
#include <cstdint>
#include <string>

#include "engine/draw_list.h"
#include "engine/letterbox.h"

namespace platform {

struct PageItem {
    uint32_t head = 0;           // kind | flags << 8 | align << 16
    float x = 0, y = 0, w = 0, h = 0;  // pixels, letterboxed (Gui: the screen pixels listed)
    float r = 0, g = 0, b = 0, a = 0;
    float rotation = 0;          // degrees counter-clockwise about the centre
    float size = 0;              // Text: font pixels; Outline: line pixels; Picture: the pressed shade
    uint32_t text = 0, textBytes = 0;  // Picture: the name; Text: the words; UTF-8 in the module's memory
    union {
        uint32_t texture = 0;  // Gui: the texture's id
        uint32_t standIn;      // Picture: the colour shown while it is missing, 0xRRGGBB
    };
    uint32_t texturePixels = 0;  // Gui: the texture's RGB bytes in the module's memory
    uint32_t textureSize = 0;    // Gui: width | height << 16
};
static_assert(sizeof(PageItem) == 16 * 4, "the page reads an item as sixteen 4-byte words");

// d as the page draws it on a canvas fitted by box.
PageItem pageItem(const engine::DrawItem& d, const engine::Letterbox& box);

// JSON: {"words": 16, "at": {"head": 0, "x": 1, ...}, "kind": {"Picture": 0, ...},
// "flag": {"wrap": 2, ...}, "align": {"Left": 0, ...}}.
std::string pageItemLayout();

}  // namespace platform
