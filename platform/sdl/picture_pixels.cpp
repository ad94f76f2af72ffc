#include "platform/sdl/picture_pixels.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstring>

#include "engine/picture_bound.h"

namespace platform {

namespace {

// An SVG is first drawn this small to learn its shape.
constexpr int kShapeProbe = 256;
// How much longer than its box a covering raster may be on the spare side.
constexpr float kMostSpare = 2;

// SDL's ARGB8888 is a 32-bit word; libwebp writes bytes, so the order to ask for is the machine's.
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
constexpr WEBP_CSP_MODE kArgbBytes = MODE_BGRA;
#else
constexpr WEBP_CSP_MODE kArgbBytes = MODE_ARGB;
#endif

// Borrows pixels as a surface, for SDL's converters and scalers; the surface owns nothing.
struct SurfaceOver {
    SDL_Surface* s;
    SurfaceOver(uint32_t* pixels, int width, int height)
        : s(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888)) {}
    ~SurfaceOver() { SDL_FreeSurface(s); }
    SurfaceOver(const SurfaceOver&) = delete;
    SurfaceOver& operator=(const SurfaceOver&) = delete;
};

bool hasNoTransparency(const Pixels& p) {
    const uint32_t* pixel = p.argb.data();
    const uint32_t* end = pixel + static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
    return std::all_of(pixel, end, [](uint32_t argb) { return (argb >> 24) == 0xff; });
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

bool isWebp(const std::vector<char>& bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

// from, any format and size, into into at width × height.
bool fit(SDL_Surface* from, int width, int height, Pixels& into) {
    into.argb.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (from->w == width && from->h == height)
        return SDL_ConvertPixels(width, height, from->format->format, from->pixels, from->pitch,
                                 SDL_PIXELFORMAT_ARGB8888, into.argb.data(), width * 4) == 0;
    // The scaler wants one format on both sides.
    SDL_Surface* argb = from->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? from
                            : SDL_ConvertSurfaceFormat(from, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    SurfaceOver to(into.argb.data(), width, height);
    bool ok = to.s && SDL_SoftStretchLinear(argb, nullptr, to.s, nullptr) == 0;
    if (argb != from) SDL_FreeSurface(argb);
    return ok;
}

// libwebp decoding into w × h pixels, scaling on the way when the file is another size.
bool decodeInto(const uint8_t* data, size_t size, uint32_t* pixels, int w, int h, bool scale) {
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return false;
    config.options.use_scaling = scale;
    config.options.scaled_width = w;
    config.options.scaled_height = h;
    config.output.colorspace = kArgbBytes;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = reinterpret_cast<uint8_t*>(pixels);
    config.output.u.RGBA.stride = w * 4;
    config.output.u.RGBA.size = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    return WebPDecode(data, size, &config) == VP8_STATUS_OK;
}

// Decoded straight into the output when it is the size shown; else, with a
// roomy scratch, decoded there and scaled from it (far quicker than libwebp's
// own scaling), or scaled by libwebp as it decodes.
void decodeWebp(const std::vector<char>& bytes, const PixelJob& job, DecodeScratch& scratch, Pixels& into) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    WebPBitstreamFeatures file{};
    if (WebPGetFeatures(data, bytes.size(), &file) != VP8_STATUS_OK || file.has_animation) {
        into.error = "not a still WebP picture";
        return;
    }
    const int w = job.width, h = job.height;
    into.argb.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    const bool sameSize = file.width == w && file.height == h;
    const bool viaScratch = !sameSize && scratch.roomy;
    if (viaScratch) scratch.full.reserve(static_cast<size_t>(file.width) * static_cast<size_t>(file.height));
    const bool decoded = viaScratch ? decodeInto(data, bytes.size(), scratch.full.data(), file.width, file.height, false)
                                    : decodeInto(data, bytes.size(), into.argb.data(), w, h, !sameSize);
    if (!decoded) {
        into.error = "the WebP picture cannot be decoded";
        return;
    }
    if (viaScratch) {
        SurfaceOver from(scratch.full.data(), file.width, file.height), to(into.argb.data(), w, h);
        if (!from.s || !to.s || SDL_SoftStretchLinear(from.s, nullptr, to.s, nullptr) != 0) {
            into.error = SDL_GetError();
            return;
        }
    }
    into.width = w;
    into.height = h;
    into.opaque = !file.has_alpha || hasNoTransparency(into);
}

SDL_Surface* rasterise(const std::vector<char>& svg, int width, int height) {
    SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = in ? IMG_LoadSizedSVG_RW(in, width, height) : nullptr;
    if (in) SDL_RWclose(in);
    return s;
}

// An SVG keeps its shape: drawn at the scale that covers the box, its one
// spare side is then fitted by scaling.
SDL_Surface* drawVector(const std::vector<char>& svg, const PixelJob& job, float& aspect) {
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

void makePixels(const PixelJob& job, DecodeScratch& scratch, Pixels& into) {
    into.width = into.height = 0;
    into.opaque = false;
    into.aspect = job.aspect;
    into.error.clear();
    if (!readWhole(job.file.path, scratch.file)) {
        into.error = SDL_GetError();
        if (into.error.empty()) into.error = "unreadable";
        return;
    }
    // Bounded before decoding, on the very bytes decoded.
    if (!job.file.vector) into.error = engine::pictureSizeFault(std::string_view(scratch.file.data(), scratch.file.size()));
    if (!into.error.empty()) return;
    if (!job.file.vector && isWebp(scratch.file)) {
        decodeWebp(scratch.file, job, scratch, into);
        return;
    }
    SDL_Surface* raw = nullptr;
    if (job.file.vector) {
        raw = drawVector(scratch.file, job, into.aspect);
    } else if (SDL_RWops* in = SDL_RWFromConstMem(scratch.file.data(), static_cast<int>(scratch.file.size()))) {
        raw = IMG_Load_RW(in, 1);
    }
    if (!raw || !fit(raw, job.width, job.height, into)) {
        into.error = SDL_GetError();
        if (into.error.empty()) into.error = "unreadable";
    } else {
        into.width = job.width;
        into.height = job.height;
        into.opaque = hasNoTransparency(into);
    }
    if (raw) SDL_FreeSurface(raw);
}

}  // namespace platform
