#include "platform/sdl/text_cache.h"

#include <algorithm>

namespace platform {

namespace {
constexpr uint64_t kSweepEvery = 15;  // frames
constexpr uint64_t kKeepUnused = 30;  // frames a text may go unshown before it is let go
constexpr int kMaxPixelSize = 512;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::string& mainFont, const std::vector<std::string>& fallbackFonts)
    : renderer_(renderer), layout_(mainFont, fallbackFonts) {}

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
    for (auto& [slot, e] : entries_)
        if (e.shown.texture) SDL_DestroyTexture(e.shown.texture);
    entries_.clear();
}

const TextCache::Shown* TextCache::get(TextSlot slot, std::string_view text, int pixelSize, int wrapWidth,
                                       engine::Text::Align align, SDL_Color colour) {
    if (!layout_.usable() || text.empty() || pixelSize < 3) return nullptr;
    text = clipForLayout(text);
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    Entry& e = entries_[slot];
    e.lastUsed = frame_;
    bool sameColour = e.colour.r == colour.r && e.colour.g == colour.g && e.colour.b == colour.b && e.colour.a == colour.a;
    if (e.made && sameColour && e.size == pixelSize && e.wrap == wrapWidth && e.align == align && e.text == text)
        return e.shown.texture ? &e.shown : nullptr;

    if (e.shown.texture) SDL_DestroyTexture(e.shown.texture);
    e.shown = {};
    e.text = text;
    e.size = pixelSize;
    e.wrap = wrapWidth;
    e.align = align;
    e.colour = colour;
    e.made = true;  // a text that cannot be set is not tried again every frame
    ++renders_;
    if (SDL_Surface* s = layout_.render(e.text, pixelSize, wrapWidth, align, colour)) {
        e.shown.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.shown.width = s->w;
        e.shown.height = s->h;
        SDL_FreeSurface(s);
        if (e.shown.texture) SDL_SetTextureBlendMode(e.shown.texture, SDL_BLENDMODE_BLEND);
    }
    return e.shown.texture ? &e.shown : nullptr;
}

void TextCache::endFrame() {
    renders_ = 0;
    if (++frame_ % kSweepEvery != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepUnused) {
            if (it->second.shown.texture) SDL_DestroyTexture(it->second.shown.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
