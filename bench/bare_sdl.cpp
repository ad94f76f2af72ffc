// The floor for the window benchmarks: SDL alone, opening the game's window
// (same size, flags and renderer) and drawing as many pictures a frame as the
// game does, with the same letterbox and a view that changes every frame.
// Given a folder of WebP views, it also shows a new one every frame, the
// least a program can do for that: the file read, decoded by libwebp straight
// into a streaming texture's pixels, and drawn scaled into the view's place.
// Measured by the same FrameStats as the game (ONEROOM_STATS...).
//
//   bare_sdl [PICTURES_PER_FRAME] [FRAMES] [VIEWS_FOLDER]
#include <SDL2/SDL.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/frame_stats.h"
#include "platform/sdl/window_setup.h"

namespace {

constexpr float kCanvasW = 1080, kCanvasH = 1920;

SDL_Texture* makePicture(SDL_Renderer* r, int w, int h, Uint32 seed, bool translucent) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    Uint32 alpha = translucent ? 0x60000000u : 0xff000000u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * (s->pitch / 4) + x] =
                alpha | ((x * 3 + seed * 40) & 0xff) << 16 | ((y * 2 + seed * 90) & 0xff) << 8 | ((x ^ y) & 0xff);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return t;
}

// Every frame the next of views/v001.webp … v200.webp, into one streaming texture.
class ViewDecoder {
public:
    explicit ViewDecoder(std::string folder) : folder_(std::move(folder)) {}
    ~ViewDecoder() {
        if (texture_) SDL_DestroyTexture(texture_);
    }
    SDL_Texture* next(SDL_Renderer* r) {
        char name[16];
        std::snprintf(name, sizeof name, "/v%03d.webp", next_ % 200 + 1);
        ++next_;
        if (!read(folder_ + name)) return nullptr;
        const auto* data = reinterpret_cast<const uint8_t*>(bytes_.data());
        int w = 0, h = 0;
        if (!WebPGetInfo(data, bytes_.size(), &w, &h)) return nullptr;
        if (!texture_ || w != w_ || h != h_) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            w_ = w, h_ = h;
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture_ || SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return nullptr;
        bool ok = WebPDecodeBGRAInto(data, bytes_.size(), static_cast<uint8_t*>(pixels), static_cast<size_t>(pitch) * h,
                                     pitch) != nullptr;
        SDL_UnlockTexture(texture_);
        return ok ? texture_ : nullptr;
    }

private:
    bool read(const std::string& path) {
        std::FILE* in = std::fopen(path.c_str(), "rb");
        if (!in) return false;
        bytes_.resize(1 << 20);
        bytes_.resize(std::fread(bytes_.data(), 1, bytes_.size(), in));
        std::fclose(in);
        return !bytes_.empty();
    }
    std::string folder_;
    std::vector<char> bytes_;
    SDL_Texture* texture_ = nullptr;
    int w_ = 0, h_ = 0, next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    int pictures = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 600;
    std::unique_ptr<ViewDecoder> views;
    if (argc > 3) views = std::make_unique<ViewDecoder>(argv[3]);
    auto stats = platform::FrameStats::fromEnvironment();

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Point size = platform::portraitWindowSize();
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    SDL_Renderer* r = window ? platform::createRenderer(window) : nullptr;
    if (!r) return 1;

    // A full-screen view and smaller pictures over it, as in a room view, each
    // made at the size it is shown (as the game makes its pictures).
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    float scale = std::min(ow / kCanvasW, oh / kCanvasH);
    float ox = (ow - kCanvasW * scale) / 2, oy = (oh - kCanvasH * scale) / 2;
    int smallW = static_cast<int>(340 * scale), smallH = static_cast<int>(300 * scale);
    std::vector<SDL_Texture*> textures;
    for (Uint32 i = 0; i < 8; ++i) {
        bool view = i == 0;
        textures.push_back(makePicture(r, view ? static_cast<int>(kCanvasW * scale) : smallW,
                                       view ? static_cast<int>(kCanvasH * scale) : smallH, i, !view));
    }

    // A room view: the canvas's width, square, at the top.
    const SDL_Rect viewPlace{static_cast<int>(ox), static_cast<int>(oy), static_cast<int>(kCanvasW * scale),
                             static_cast<int>(kCanvasW * scale)};
    for (int f = 0; f < frames; ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) f = frames;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        if (views) {
            SDL_Texture* view = views->next(r);
            if (!view) {
                std::fprintf(stderr, "bare_sdl: no view to decode in %s\n", argv[3]);
                return 1;
            }
            SDL_RenderCopy(r, view, nullptr, &viewPlace);
        }
        for (int i = 0; i < pictures; ++i) {
            // The view changes every frame: each picture lands somewhere else.
            SDL_Texture* t = textures[i == 0 ? 0 : 1 + i % 7];
            SDL_Rect dst{static_cast<int>(ox), static_cast<int>(oy), 0, 0};
            SDL_QueryTexture(t, nullptr, nullptr, &dst.w, &dst.h);
            if (i > 0) {
                dst.x += static_cast<int>(static_cast<float>((i * 137 + f * 61) % 740) * scale);
                dst.y += static_cast<int>(static_cast<float>((i * 251 + f * 37) % 1620) * scale);
            }
            SDL_RenderCopy(r, t, nullptr, &dst);
        }
        SDL_RenderPresent(r);
        if (stats) stats->frame(pictures, views ? static_cast<uint64_t>(f + 1) : 0);
    }
    stats.reset();
    views.reset();
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
