#pragma once
// The window's pace: the real time since the last frame, a rest when the
// window is unseen, and on the desktop a rest out of the display's refresh
// where vsync does not hold the present. The frame itself is the app's (its
// one frame function); the browser paces by its own callback instead.
#include <SDL2/SDL.h>

#include <optional>

#include "platform/sdl/sdl_platform.h"

namespace platform {

class FramePacer {
public:
    explicit FramePacer(const SdlPlatform& platform);

    // Seconds since the last frame, bounded; nullopt while the window is unseen
    // and nothing has happened (no frame is run then).
    std::optional<double> begin();
    // After the frame: rests out what is left of the display's refresh.
    void end();

private:
    const SdlPlatform& platform_;
    Uint64 last_;
    Uint64 started_ = 0;
    double ticksPerSecond_;
};

}  // namespace platform
