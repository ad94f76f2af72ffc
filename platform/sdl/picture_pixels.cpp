#include "platform/sdl/picture_pixels.h"

#include <SDL2/SDL_image.h>

#include <cstdio>
#include <vector>

#include "platform/sdl/picture_bound_file.h"

namespace platform {

namespace {

// An SVG is first drawn this small to learn its shape.
constexpr int kShapeProbe = 256;
// How much longer than its box a covering raster may be on the spare side.
constexpr float kMostSpare = 2;

SDL_Surface* toArgb(SDL_Surface* raw) {
    if (!raw) return nullptr;
    if (raw->format->format == SDL_PIXELFORMAT_ARGB8888) return raw;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return argb;
}

bool hasNoTransparency(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

bool readWhole(const std::string& path, std::vector<char>& into) {
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    if (!in) return false;
    Sint64 size = SDL_RWsize(in);
    bool ok = size >= 0;
    if (ok) {
        into.resize(static_cast<size_t>(size));
        ok = SDL_RWread(in, into.data(), 1, into.size()) == into.size();
    }
    SDL_RWclose(in);
    return ok;
}

SDL_Surface* rasterise(const std::vector<char>& svg, int width, int height) {
    SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = in ? IMG_LoadSizedSVG_RW(in, width, height) : nullptr;
    if (in) SDL_RWclose(in);
    return s;
}

// An SVG keeps its shape: drawn once at the scale that covers the box, its
// one spare side is then fitted by scaling.
SDL_Surface* drawVector(const PixelJob& job, float& aspect) {
    std::vector<char> svg;
    if (!readWhole(job.file.path, svg)) return nullptr;
    if (aspect <= 0) {
        SDL_Surface* probe = rasterise(svg, kShapeProbe, kShapeProbe);
        if (!probe) return nullptr;
        aspect = static_cast<float>(probe->w) / static_cast<float>(std::max(1, probe->h));
        SDL_FreeSurface(probe);
    }
    const float box = static_cast<float>(job.width) / static_cast<float>(job.height);
    // A drawing far from its box's shape is fitted instead: covering would draw it many times the box.
    if (aspect > box * kMostSpare || aspect * kMostSpare < box) return rasterise(svg, job.width, job.height);
    bool wider = aspect > box;
    return rasterise(svg, wider ? 0 : job.width, wider ? job.height : 0);
}

}  // namespace

SurfaceRef adoptSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    return SurfaceRef(surface, SDL_FreeSurface);
}

size_t surfaceBytes(const SDL_Surface* surface) {
    return surface ? static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h) : 0;
}

SurfaceRef scaled(const SurfaceRef& from, int width, int height) {
    if (!from || (from->w == width && from->h == height)) return from;
    SurfaceRef to = adoptSurface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (to && SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) return nullptr;
    return to;
}

Pixels makePixels(const PixelJob& job) {
    Pixels out;
    out.aspect = job.aspect;
    if (job.from) {
        out.sized = scaled(job.from, job.width, job.height);
        if (!out.sized) out.error = SDL_GetError();
        return out;
    }
    if (!job.file.vector) out.error = pictureFileFault(job.file.path);  // bounded before decoding
    if (!out.error.empty()) return out;
    SDL_Surface* raw = job.file.vector ? drawVector(job, out.aspect) : IMG_Load(job.file.path.c_str());
    out.source = adoptSurface(toArgb(raw));
    if (!out.source) {
        out.error = SDL_GetError();
        if (out.error.empty()) out.error = "unreadable";
        return out;
    }
    out.opaque = hasNoTransparency(out.source.get());
    out.sized = scaled(out.source, job.width, job.height);
    if (!out.sized) {
        out.error = SDL_GetError();
        out.source = nullptr;
    }
    return out;
}

}  // namespace platform
