#pragma once
// Draws the engine's draw list with SDL: the canvas letterboxed into the
// window, pictures through the picture cache (a labelled stand-in for a
// missing one), texts through the text cache, fills and shapes, and the GUI
// pass's textures. What to draw and in which order is the list's; this only
// knows how.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.h"
#include "engine/platform.h"
#include "engine/letterbox.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/text_cache.h"

namespace platform {

class ListDrawer {
public:
    ListDrawer(SDL_Renderer* renderer, const std::string& assetRoot, PictureDecoder& decoder);
    ~ListDrawer();
    ListDrawer(const ListDrawer&) = delete;
    ListDrawer& operator=(const ListDrawer&) = delete;

    // Draws into the renderer's target, which is list.pixels in size; does not present.
    void draw(const engine::DrawList& list);
    // Pictures one tap away, decoded ahead at the size a screen of pixels shows them.
    void prepare(const std::vector<engine::PictureRequest>& pictures, engine::Vec2 pixels);
    // Once after each presented frame: the caches age and keep their budgets.
    void endFrame();

    // What the last draw did, for benchmarks and tests.
    struct Counts {
        int pictures = 0, placeholders = 0, panels = 0, texts = 0;
    };
    const Counts& counts() const { return counts_; }
    PictureCache& pictures() { return pictures_; }

private:
    void picture(const engine::DrawItem& d, const engine::Rect& px);
    void placeholder(const engine::DrawItem& d, const engine::Rect& px, engine::Color colour);
    void text(const engine::DrawItem& d, const engine::Rect& px);
    void gui(const engine::DrawItem& d);
    void clipTo(const engine::Rect& px);

    // Draws text in slot within px; align places it across, it is centred down.
    void label(TextSlot slot, std::string_view text, float fontPoints, const engine::Rect& px,
               engine::Text::Align align, engine::Color colour, bool wrap);
    void copy(SDL_Texture* texture, int width, int height, bool opaque, const engine::Rect& px, engine::Color tint,
              double angle);
    void fill(const engine::Rect& px, engine::Color c);
    void outline(const engine::Rect& px, engine::Color c, float thickness);
    void disc(engine::Vec2 centre, float radius, engine::Color c);
    void triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color colour);
    SDL_Texture* guiTexture(const engine::Texture& t);

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextCache texts_;
    engine::Vec2 pixels_;
    engine::Letterbox box_;
    SDL_Rect canvasClip_{};
    Counts counts_;
    std::vector<SDL_Vertex> vertices_;
    std::string name_;

    struct GuiTexture {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<uint64_t, GuiTexture> guiTextures_;
    uint64_t frame_ = 1;
};

}  // namespace platform
