// The floor for the window benchmarks: SDL alone, opening the game's window
// (same size, flags and renderer) and drawing as many pictures a frame as the
// game does, with the same letterbox and a view that changes every frame.
// Measured by the same FrameStats as the game (ONEROOM_STATS...).
//
//   bare_sdl [PICTURES_PER_FRAME] [FRAMES]
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
    int pictures = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 600;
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

    for (int f = 0; f < frames; ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) f = frames;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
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
        if (stats) stats->frame(pictures);
    }
    stats.reset();
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
