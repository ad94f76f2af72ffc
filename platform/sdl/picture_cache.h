#pragma once
// Pictures by asset name, each read from its file once and kept as a texture.
// SVGs are rasterised at the size they are shown (again, larger, if the window
// grows), so they stay crisp on high-density screens. Past a memory budget the
// pictures drawn longest ago are let go; they load again when next shown.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform {

class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, std::string assetRoot, size_t budgetBytes = 96u << 20);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The texture for name, good for drawing at about pixelWidth × pixelHeight;
    // null when the name has no picture file (or the file cannot be read).
    SDL_Texture* get(const std::string& name, int pixelWidth, int pixelHeight);

    // Called once a frame: ages entries and keeps the budget.
    void endFrame();
    // Every texture goes (the renderer is being rebuilt).
    void clear();

    size_t bytes() const { return bytes_; }
    int loadsThisFrame() const { return loadsThisFrame_; }

private:
    struct Entry {
        std::string path;  // empty: the name has no file
        bool svg = false;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
        bool failed = false;  // reported once, then drawn as missing
    };
    bool load(const std::string& name, Entry& e, int pixelWidth, int pixelHeight);
    void drop(Entry& e);

    SDL_Renderer* renderer_;
    std::string assetRoot_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t frame_ = 1;
    int loadsThisFrame_ = 0;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform
