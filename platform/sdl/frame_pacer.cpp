#include "platform/sdl/frame_pacer.h"

#include <algorithm>

namespace platform {

namespace {
// A long stall (a dragged window, a debugger) counts as one slow frame, not a jump in time.
constexpr double kLongestFrame = 0.1;
constexpr double kShortestFrame = 1e-4;
constexpr Uint32 kUnseenWaitMs = 500;
}  // namespace

FramePacer::FramePacer(const SdlPlatform& platform)
    : platform_(platform),
      last_(SDL_GetPerformanceCounter()),
      ticksPerSecond_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

std::optional<double> FramePacer::begin() {
    // Minimised or in the background: the game holds still until something happens.
    if (platform_.unseen() && !SDL_WaitEventTimeout(nullptr, kUnseenWaitMs)) return std::nullopt;
    started_ = SDL_GetPerformanceCounter();
    double dt = std::clamp(static_cast<double>(started_ - last_) / ticksPerSecond_, kShortestFrame, kLongestFrame);
    last_ = started_;
    return dt;
}

void FramePacer::end() {
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - started_) / ticksPerSecond_;
    double left = platform_.refreshInterval() - spent;
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
}

}  // namespace platform
