#include "platform/sdl/frame_loop.h"

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {
// A long stall (a dragged window, a debugger) counts as one slow frame, not a jump in time.
constexpr double kLongestFrame = 0.1;
constexpr double kShortestFrame = 1e-4;
constexpr Uint32 kUnseenWaitMs = 500;
}  // namespace

FrameLoop::FrameLoop(engine::Engine& engine, SdlPlatform& platform)
    : engine_(engine),
      platform_(platform),
      last_(SDL_GetPerformanceCounter()),
      ticksPerSecond_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

bool FrameLoop::step() {
    // Minimised or in the background: the game holds still until something happens.
    if (platform_.unseen() && !SDL_WaitEventTimeout(nullptr, kUnseenWaitMs)) return !engine_.quitRequested();

    Uint64 now = SDL_GetPerformanceCounter();
    double dt = std::clamp(static_cast<double>(now - last_) / ticksPerSecond_, kShortestFrame, kLongestFrame);
    last_ = now;
    engine_.device().reachable = platform_.reachable();
    engine_.frame(dt);

#ifndef __EMSCRIPTEN__
    // Where vsync does not hold the present (some drivers, Xvfb), rest out the refresh.
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond_;
    double left = platform_.refreshInterval() - spent;
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
#endif
    return !engine_.quitRequested();
}

void runLoop(FrameLoop& loop) {
#ifdef __EMSCRIPTEN__
    emscripten_set_main_loop_arg([](void* p) { static_cast<FrameLoop*>(p)->step(); }, &loop, 0, true);
#else
    while (loop.step()) {
    }
#endif
}

}  // namespace platform
