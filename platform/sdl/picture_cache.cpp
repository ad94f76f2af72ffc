#include "platform/sdl/picture_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/asset_paths.h"

namespace platform {

namespace {
constexpr int kMaxRaster = 4096;
// An SVG is rasterised again only when it is shown this much larger than it was made.
constexpr float kRegrow = 1.15f;

bool endsWith(const std::string& s, const char* tail) {
    std::string_view t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}
}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string assetRoot, size_t budgetBytes)
    : renderer_(renderer), assetRoot_(std::move(assetRoot)), budget_(budgetBytes) {}

PictureCache::~PictureCache() { clear(); }

void PictureCache::clear() {
    for (auto& [name, e] : entries_) drop(e);
}

void PictureCache::drop(Entry& e) {
    if (!e.texture) return;
    SDL_DestroyTexture(e.texture);
    bytes_ -= static_cast<size_t>(e.width) * e.height * 4;
    e.texture = nullptr;
    e.width = e.height = 0;
}

SDL_Texture* PictureCache::get(const std::string& name, int pixelWidth, int pixelHeight) {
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
    bool grown = e.svg && e.texture &&
                 (pixelWidth > e.width * kRegrow || pixelHeight > e.height * kRegrow) && e.width < kMaxRaster &&
                 e.height < kMaxRaster;
    if (!e.texture || grown) {
        if (!load(name, e, pixelWidth, pixelHeight) && !e.texture) return nullptr;
    }
    return e.texture;
}

bool PictureCache::load(const std::string& name, Entry& e, int pixelWidth, int pixelHeight) {
    ++loadsThisFrame_;
    SDL_Surface* surface = nullptr;
    if (e.svg) {
        SDL_RWops* in = SDL_RWFromFile(e.path.c_str(), "rb");
        if (in) {
            surface = IMG_LoadSizedSVG_RW(in, std::clamp(pixelWidth, 1, kMaxRaster), std::clamp(pixelHeight, 1, kMaxRaster));
            SDL_RWclose(in);
        }
    } else {
        surface = IMG_Load(e.path.c_str());
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        std::fprintf(stderr, "picture '%s' (%s) cannot be shown: %s\n", name.c_str(), e.path.c_str(), SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        if (!e.texture) e.failed = true;
        return false;
    }
    drop(e);
    e.texture = texture;
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    bytes_ += static_cast<size_t>(e.width) * e.height * 4;
    return true;
}

void PictureCache::endFrame() {
    loadsThisFrame_ = 0;
    if (bytes_ > budget_) {
        std::vector<Entry*> loaded;
        for (auto& [name, e] : entries_)
            if (e.texture && e.lastUsed < frame_) loaded.push_back(&e);
        std::sort(loaded.begin(), loaded.end(), [](const Entry* a, const Entry* b) { return a->lastUsed < b->lastUsed; });
        for (Entry* e : loaded) {
            if (bytes_ <= budget_) break;
            drop(*e);
        }
    }
    ++frame_;
}

}  // namespace platform
