#pragma once
// Rendered texts kept as textures, one per place a text is shown (an object's
// text, a placeholder's label, a drop-down row). A text is set again only when
// its words, size, colour, width or alignment change. The colour is set into
// the glyphs, since tinting a texture as it is drawn is slow in software.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui.h"
#include "platform/sdl/text_layout.h"

namespace platform {

struct TextSlot {
    uint64_t object;
    uint32_t part;  // which of the object's texts
    bool operator==(const TextSlot&) const = default;
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, const std::string& mainFont, const std::vector<std::string>& fallbackFonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Shown {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // Null when there is nothing to draw.
    const Shown* get(TextSlot slot, std::string_view text, int pixelSize, int wrapWidth, engine::Text::Align align,
                     SDL_Color colour);

    // Called once a frame: texts not shown for a while let their textures go.
    void endFrame();
    void clear();

    int rendersThisFrame() const { return renders_; }

private:
    struct SlotHash {
        size_t operator()(const TextSlot& s) const { return std::hash<uint64_t>()(s.object * 131 + s.part); }
    };
    struct Entry {
        std::string text;
        int size = 0, wrap = 0;
        engine::Text::Align align = engine::Text::Align::Centre;
        SDL_Color colour{};
        Shown shown;
        uint64_t lastUsed = 0;
        bool made = false;
    };
    SDL_Renderer* renderer_;
    TextLayout layout_;
    std::unordered_map<TextSlot, Entry, SlotHash> entries_;
    uint64_t frame_ = 1;
    int renders_ = 0;
};

}  // namespace platform
