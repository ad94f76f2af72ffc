#pragma once
// The game's window and renderer, shared with the bare SDL program the
// window benchmarks compare against, so both open exactly the same window.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {

inline constexpr float kPortraitWidth = 1080, kPortraitHeight = 1920;

// A portrait window as tall as the screen comfortably allows, never larger than the canvas.
inline SDL_Point portraitWindowSize() {
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    float h = std::min(static_cast<float>(usable.h) * 0.9f, kPortraitHeight);
    float w = h * kPortraitWidth / kPortraitHeight;
    if (w > static_cast<float>(usable.w) * 0.9f) {
        w = static_cast<float>(usable.w) * 0.9f;
        h = w * kPortraitHeight / kPortraitWidth;
    }
    return {std::max(180, static_cast<int>(w)), std::max(320, static_cast<int>(h))};
}

// No graphics device node: OpenGL here would be Mesa rasterising on the CPU.
inline bool noGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& node : std::filesystem::directory_iterator("/dev/dri", ec))
        if (node.path().filename().string().rfind("render", 0) == 0 || node.path().filename().string().rfind("card", 0) == 0)
            return false;
    return true;
#else
    return false;
#endif
}

// The current OpenGL context draws on the CPU (llvmpipe, softpipe, swrast...).
inline bool glIsSoftware() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!SDL_GL_GetCurrentContext() || !getString) return false;
    const auto* name = reinterpret_cast<const char*>(getString(0x1F01 /* GL_RENDERER */));
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                    std::strstr(name, "Software Rasterizer") || std::strstr(name, "SwiftShader"));
}

// A GPU renderer where there is a GPU. Without one, SDL's own software
// renderer straight onto the window: for flat 2D pictures it costs a fraction
// of the CPU (and memory) of OpenGL emulated on the CPU. SDL_RENDER_DRIVER
// still chooses, when set.
inline SDL_Renderer* createRenderer(SDL_Window* window) {
    const char* chosen = SDL_getenv("SDL_RENDER_DRIVER");
    bool choose = !(chosen && *chosen);
    if (!choose || !noGraphicsDevice()) {
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
            if (!choose || !glIsSoftware()) return r;
            SDL_DestroyRenderer(r);
        }
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC)) return r;
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    return nullptr;
}

}  // namespace platform
