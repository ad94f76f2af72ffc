#include "platform/sdl/picture_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/asset_paths.h"

namespace platform {

namespace {
constexpr int kMaxSize = 4096;
// A picture is made again only when it is wanted this much larger than before.
constexpr float kRegrow = 1.15f;

bool endsWith(const std::string& s, const char* tail) {
    std::string_view t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

SDL_Surface* rasterise(const std::string& path, int width, int height) {
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    if (!in) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(in, width, height);
    SDL_RWclose(in);
    return s;
}

bool hasNoTransparency(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}
}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string assetRoot, size_t budgetBytes)
    : renderer_(renderer), assetRoot_(std::move(assetRoot)), budget_(budgetBytes) {}

PictureCache::~PictureCache() {
    for (auto& [name, e] : entries_) drop(e);
}

void PictureCache::forget(Picture& p) {
    if (!p.texture) return;
    SDL_DestroyTexture(p.texture);
    bytes_ -= static_cast<size_t>(p.width) * p.height * 4;
    p = {};
}

void PictureCache::drop(Entry& e) {
    forget(e.picture);
    e.askedWidth = e.askedHeight = 0;
}

Picture PictureCache::upload(SDL_Surface* surface) {
    Picture p;
    p.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!p.texture) return p;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    p.width = surface->w;
    p.height = surface->h;
    p.opaque = hasNoTransparency(surface);
    bytes_ += static_cast<size_t>(p.width) * p.height * 4;
    return p;
}

const Picture* PictureCache::get(const std::string& name, int pixelWidth, int pixelHeight) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        Entry fresh;
        if (auto path = engine::resolvePicture(assetRoot_, name)) {
            fresh.path = *path;
            fresh.svg = endsWith(fresh.path, ".svg");
        }
        it = entries_.emplace(name, std::move(fresh)).first;
    }
    Entry& e = it->second;
    if (e.path.empty() || e.failed) return nullptr;
    e.lastUsed = frame_;
    pixelWidth = std::clamp(pixelWidth, 1, kMaxSize);
    pixelHeight = std::clamp(pixelHeight, 1, kMaxSize);
    // Judged by the largest size asked so far, so one picture shown at two sizes is made once.
    bool grown = pixelWidth > e.askedWidth * kRegrow || pixelHeight > e.askedHeight * kRegrow;
    if (!e.picture.texture || grown) {
        int w = std::max(pixelWidth, e.askedWidth), h = std::max(pixelHeight, e.askedHeight);
        if (!make(name, e, w, h)) return e.picture.texture ? &e.picture : nullptr;
        e.askedWidth = w;
        e.askedHeight = h;
    }
    return &e.picture;
}

// The picture's pixels at exactly width × height, 32-bit ARGB.
SDL_Surface* PictureCache::read(const Entry& e, int width, int height) const {
    SDL_Surface* raw = nullptr;
    if (e.svg) {
        // An SVG keeps its shape: rasterise it to cover the size, then fit the one spare side.
        raw = rasterise(e.path, width, height);
        if (raw && raw->w < width - 1) {
            SDL_FreeSurface(raw);
            raw = rasterise(e.path, width, 0);
        } else if (raw && raw->h < height - 1) {
            SDL_FreeSurface(raw);
            raw = rasterise(e.path, 0, height);
        }
    } else {
        raw = IMG_Load(e.path.c_str());
    }
    if (!raw) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb || (argb->w == width && argb->h == height)) return argb;
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sized && SDL_SoftStretchLinear(argb, nullptr, sized, nullptr) != 0) {
        SDL_FreeSurface(sized);
        sized = nullptr;
    }
    SDL_FreeSurface(argb);
    return sized;
}

bool PictureCache::make(const std::string& name, Entry& e, int width, int height) {
    SDL_Surface* surface = read(e, width, height);
    Picture made = surface ? upload(surface) : Picture{};
    if (surface) SDL_FreeSurface(surface);
    if (!made.texture) {
        std::fprintf(stderr, "picture '%s' (%s) cannot be shown: %s\n", name.c_str(), e.path.c_str(), SDL_GetError());
        if (!e.picture.texture) e.failed = true;
        return false;
    }
    drop(e);
    e.picture = made;
    return true;
}

void PictureCache::resized() {
    for (auto& [name, e] : entries_) e.askedWidth = e.askedHeight = 0;
}

void PictureCache::endFrame() {
    if (bytes_ > budget_) {
        std::vector<Entry*> loaded;
        for (auto& [name, e] : entries_)
            if (e.picture.texture && e.lastUsed < frame_) loaded.push_back(&e);
        std::sort(loaded.begin(), loaded.end(), [](const Entry* a, const Entry* b) { return a->lastUsed < b->lastUsed; });
        for (Entry* e : loaded) {
            if (bytes_ <= budget_) break;
            drop(*e);
        }
    }
    ++frame_;
}

}  // namespace platform
