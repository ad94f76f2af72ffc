#pragma once
// Pictures by asset name, each read from its file once and kept as a texture
// made at the size it is shown, so that drawing copies pixels rather than
// scaling them every frame, and SVGs stay crisp on high-density screens. A
// picture shown larger later (the window grew) is made again. The drawer tints
// as it draws. Past a memory budget the pictures drawn longest ago are let go;
// they load again when next shown.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;  // no transparent pixel: may be copied without blending
};

class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, std::string assetRoot, size_t budgetBytes = 96u << 20);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture for name, made for about pixelWidth × pixelHeight; null when
    // the name has no picture file (or the file cannot be read).
    const Picture* get(const std::string& name, int pixelWidth, int pixelHeight);
    // A picture that may be shown soon. This cache makes pictures when first drawn, so it waits.
    void prepare(const std::string& /*name*/, int /*pixelWidth*/, int /*pixelHeight*/) {}

    // Called once a frame: ages entries and keeps the budget.
    void endFrame();
    // The window changed size: every picture is made again at its new size when next shown.
    void resized();

    size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::string path;  // empty: the name has no file
        bool svg = false;
        bool failed = false;  // reported once, then drawn as missing
        Picture picture;
        int askedWidth = 0, askedHeight = 0;  // the largest size it was wanted at
        uint64_t lastUsed = 0;
    };
    SDL_Surface* read(const Entry& e, int width, int height) const;
    bool make(const std::string& name, Entry& e, int width, int height);
    Picture upload(SDL_Surface* surface);
    void forget(Picture& p);
    void drop(Entry& e);

    SDL_Renderer* renderer_;
    std::string assetRoot_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t frame_ = 1;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform
