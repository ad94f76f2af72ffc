#pragma once
// Draws the engine's frame: the scene's UI elements in draw order (depth
// first, parent before children, later siblings on top), an open drop-down's
// list above them, and the GUI pass's commands above everything.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/text_cache.h"

namespace platform {

class SceneDrawer {
public:
    SceneDrawer(SDL_Renderer* renderer, const std::string& assetRoot);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Draws into the renderer's target, which is pixels in size; does not present.
    void draw(const engine::Engine& engine, engine::Vec2 pixels);
    // A digest of everything draw would put on screen: equal digests, equal frames.
    uint64_t signature(const engine::Engine& engine, engine::Vec2 pixels) const;
    // Once after each presented frame: the caches age and keep their budgets.
    void endFrame();

    // What the last draw did, for benchmarks and tests.
    struct Counts {
        int pictures = 0, placeholders = 0, panels = 0, texts = 0, skipped = 0;
    };
    const Counts& counts() const { return counts_; }
    // The pictures, for asking ahead and for taking in what the workers made.
    PictureCache& pictures() { return pictures_; }

private:
    struct Digest;
    void signTree(Digest& d, const engine::GameObject& o, engine::Vec2 parentCentre) const;
    void drawTree(const engine::GameObject& o, engine::Vec2 parentCentre);
    void drawObject(const engine::GameObject& o, const engine::Rect& canvas);
    void drawImage(const engine::GameObject& o, const engine::Rect& px);
    void drawPlaceholder(const engine::GameObject& o, const engine::Rect& px, engine::Color fill);
    void drawText(const engine::GameObject& o, const engine::Rect& px);
    void drawSlider(const engine::GameObject& o, const engine::Rect& px);
    void drawDropdownFace(const engine::GameObject& o, const engine::Rect& px);
    void drawOpenList(const engine::GameObject& o);
    void drawGui(const std::vector<engine::GuiCommand>& commands);

    // Draws text in slot within px; align places it across, it is centred down.
    void drawLabel(TextSlot slot, const std::string& text, float fontPoints, const engine::Rect& px,
                   engine::Text::Align align, engine::Color colour, bool wrap);
    void copy(const PictureCache::Picture& p, const engine::Rect& px, engine::Color tint, double angle);
    void fill(const engine::Rect& px, engine::Color c);
    void outline(const engine::Rect& px, engine::Color c, float thickness);
    void disc(engine::Vec2 centre, float radius, engine::Color c);
    void triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color colour);
    SDL_Texture* guiTexture(const engine::Texture& t);

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextCache texts_;
    engine::Vec2 pixels_;
    Letterbox box_;
    SDL_Rect canvasClip_{};
    const engine::GameObject* openList_ = nullptr;
    Counts counts_;
    std::vector<SDL_Vertex> vertices_;

    struct GuiTexture {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<uint64_t, GuiTexture> guiTextures_;
    uint64_t frame_ = 1;
};

}  // namespace platform
