#pragma once
// One frame's look as a flat list, back to front: what a platform draws, in
// order, and what hit testing reads, front to back. The engine builds it once a
// frame (draw_list_builder.cpp); a platform only draws it. Entries are plain
// data: no platform types, and no pointers into objects except the picture
// names and texts, which live until the frame is presented.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/texture.h"
#include "engine/ui.h"

namespace engine {

struct DrawItem {
    enum class Kind : uint8_t {
        Picture,   // the picture named text, tinted by color, turned by rotation
        Text,      // text set at size points in color, placed in rect by align
        Fill,      // rect in color
        Outline,   // a frame of size points inside rect
        Disc,      // the disc filling the square rect
        Triangle,  // an arrow in rect, pointing down (or up with kPointsUp)
        Clip,      // later items are cut to rect, until Unclip
        Unclip,
        Gui,       // the GUI pass's texture, rect in screen pixels
        Area,      // draws nothing: a place that takes touches
    };
    // flags
    static constexpr uint8_t kTouch = 1;       // takes touches at rect (not turned with the picture)
    static constexpr uint8_t kWrap = 2;        // a text wraps at the width of rect
    static constexpr uint8_t kWhiteImage = 4;  // a picture whose own colour is white (a missing one shows its name's colour)
    static constexpr uint8_t kIcon = 8;        // a missing picture is a plain patch, not a labelled stand-in
    static constexpr uint8_t kPanel = 16;      // a fill that is an image without a picture
    static constexpr uint8_t kPointsUp = 32;

    Kind kind = Kind::Fill;
    uint8_t flags = 0;
    Text::Align align = Text::Align::Centre;
    uint32_t part = 0;    // which of the object's texts (own, face, a row): a platform keeps each apart
    uint64_t object = 0;  // the object it came from; 0 for the GUI pass
    Rect rect;            // canvas points (Gui: screen pixels)
    Color color;
    float rotation = 0;   // degrees counter-clockwise about the centre of rect
    float size = 0;       // Text: font size; Outline: line width; Picture: the pressed shade (1: none)
    std::string_view text;             // Picture: asset name; Text: the words
    const Texture* texture = nullptr;  // Gui

    bool has(uint8_t flag) const { return (flags & flag) != 0; }
};

// Which of an object's texts an item is.
constexpr uint32_t kOwnTextPart = 0, kDropdownFacePart = 2, kFirstOptionRowPart = 16;

struct DrawList {
    std::vector<DrawItem> items;  // back to front; storage kept from frame to frame
    Vec2 pixels;                  // the screen it was made for
    float scale = 1;              // pixels per canvas point
    uint64_t openDropdown = 0;    // the open list lies above all and takes every touch
    uint64_t digest = 0;          // equal digests, equal frames

    // The object whose item takes a touch at p, topmost first; 0 when none.
    uint64_t touchedAt(Vec2 p) const;
};

// Pixels per canvas point when the canvas is fitted whole into a screen of pixels.
float canvasScale(Vec2 pixels);

}  // namespace engine
