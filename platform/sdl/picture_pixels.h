#pragma once
// Making a picture's pixels: reading its file, rasterising an SVG, scaling to
// the size it is shown at. Safe on any thread; nothing here touches the
// renderer. Surfaces are shared so that a rescale may read a picture's
// decoded pixels while the cache that holds them lets them go.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/picture_files.h"

namespace platform {

using SurfaceRef = std::shared_ptr<SDL_Surface>;
SurfaceRef adoptSurface(SDL_Surface* surface);  // null stays null
size_t surfaceBytes(const SDL_Surface* surface);

// What to make: the file's pictures at width × height, or, when from is set,
// those pixels scaled to width × height without reading the file again.
struct PixelJob {
    PictureFile file;
    int width = 0, height = 0;
    SurfaceRef from;
    float aspect = 0;  // an SVG's width over height, when already known
};

struct Pixels {
    SurfaceRef source;  // what the file gave, kept for rescaling: a bitmap at its own size, an SVG's raster
    SurfaceRef sized;   // exactly width × height, 32-bit ARGB; may be source itself
    bool opaque = false;  // of source: no transparent pixel
    float aspect = 0;
    std::string error;  // set when nothing could be made
    bool readFile() const { return source != nullptr; }
};

Pixels makePixels(const PixelJob& job);

// A copy of from at width × height (from itself when it is that size already).
SurfaceRef scaled(const SurfaceRef& from, int width, int height);

}  // namespace platform
