// What the JS layer reports, as plain C functions it calls by name
// (Module._web_pointer and so on), between frames.
#include "platform/web/web_exports.h"

#include <emscripten/emscripten.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>

namespace {

platform::WebPlatform* g_platform = nullptr;
engine::Engine* g_engine = nullptr;
double g_longestFrameMs = 0;

}  // namespace

namespace platform {

void exposeToPage(WebPlatform* platform, engine::Engine* engine) {
    g_platform = platform;
    g_engine = engine;
}

engine::Engine* pageEngine() { return g_engine; }

void noteFrameTime(double ms) { g_longestFrameMs = std::max(g_longestFrameMs, ms); }

}  // namespace platform

extern "C" {

// kind: 0 down, 1 move, 2 up; x, y in canvas pixels.
EMSCRIPTEN_KEEPALIVE void web_pointer(int kind, float x, float y) {
    if (g_platform && kind >= 0 && kind <= 2)
        g_platform->pointer(static_cast<engine::PointerEvent::Kind>(kind), {x, y});
}
EMSCRIPTEN_KEEPALIVE void web_back() {
    if (g_platform) g_platform->backKey();
}
EMSCRIPTEN_KEEPALIVE void web_visibility(int hidden) {
    if (g_platform) g_platform->visibility(hidden != 0);
}
EMSCRIPTEN_KEEPALIVE void web_online(int reachable) {
    if (g_platform) g_platform->online(reachable != 0);
}
EMSCRIPTEN_KEEPALIVE void web_resize(float w, float h) {
    if (g_platform) g_platform->resized({w, h});
}
EMSCRIPTEN_KEEPALIVE void web_damaged() {
    if (g_platform) g_platform->damaged();
}
// The page is going away or out of sight: whatever the store holds reaches localStorage now.
EMSCRIPTEN_KEEPALIVE void web_flush() {
    if (g_engine) g_engine->prefs().commit();
}
// Bytes of the wasm heap in use, for the page's idle-frame check (read-only).
EMSCRIPTEN_KEEPALIVE unsigned web_heap_in_use() {
    return static_cast<unsigned>(mallinfo().uordblks);
}
// The longest frame since the last question, in ms (read-only but for starting again).
EMSCRIPTEN_KEEPALIVE double web_longest_frame_ms() {
    const double ms = g_longestFrameMs;
    g_longestFrameMs = 0;
    return ms;
}

}  // extern "C"
