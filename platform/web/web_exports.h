#pragma once
// The page's platform and game, reached by the functions the JS layer calls
// (web_exports.cpp) between frames.
#include "engine/engine.h"
#include "platform/web/web_platform.h"

namespace platform {

// Null until the game runs in the page.
void exposeToPage(WebPlatform* platform, engine::Engine* engine);
engine::Engine* pageEngine();
// One frame of the page took ms, drawing included (the longest is kept for a benchmark to read).
void noteFrameTime(double ms);

}  // namespace platform
