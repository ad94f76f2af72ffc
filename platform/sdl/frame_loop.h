#pragma once
// The one frame of play, shared by the desktop loop and the browser's main
// loop: real time since the last frame, the engine's frame (which polls input
// and presents), and on the desktop a rest when nothing needs drawing.
#include <SDL2/SDL.h>

#include "engine/engine.h"
#include "platform/sdl/sdl_platform.h"

namespace platform {

class FrameLoop {
public:
    FrameLoop(engine::Engine& engine, SdlPlatform& platform);

    // One frame; false once the app has quit.
    bool step();

private:
    engine::Engine& engine_;
    SdlPlatform& platform_;
    Uint64 last_;
    double ticksPerSecond_;
};

// Runs step until the app quits (on the web: hands it to the browser's frame callback).
void runLoop(FrameLoop& loop);

}  // namespace platform
