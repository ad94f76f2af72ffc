// Read-only questions a test may ask the running page (oneroomDebug in
// js/main.js): the state as the scripted player dumps it, and where on the
// canvas an object can be touched. Nothing here changes the game; a test
// still plays by touching the canvas.
#include <emscripten/emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/state_dump.h"
#include "engine/ui_layout.h"
#include "engine/letterbox.h"
#include "platform/web/web_exports.h"

namespace {

std::string g_answer;  // the last answer, alive until the next question

const char* answer(const nlohmann::json& j) {
    g_answer = j.dump();
    return g_answer.c_str();
}

}  // namespace

extern "C" {

// The scripted player's dump of the page's game, its since-last-dump channels left as they are.
// As with the scripted player, the engine keeps those channels from the first question on.
EMSCRIPTEN_KEEPALIVE const char* web_debug_state() {
    engine::Engine* e = platform::pageEngine();
    if (!e) return answer({{"error", "the game is not running"}});
    e->trace().enabled = true;
    return answer(app::stateDump(*e, false));
}

// The canvas pixel that touches the live object name (row >= 0: that row of
// its open drop-down list), as the scripted player's tap finds it; or why none does.
EMSCRIPTEN_KEEPALIVE const char* web_debug_where(const char* name, int row) {
    engine::Engine* e = platform::pageEngine();
    if (!e) return answer({{"error", "the game is not running"}});
    engine::GameObject* o = e->find(name);
    if (!o || !o->activeInHierarchy()) return answer({{"error", std::string("no live object ") + name}});
    engine::Vec2 p = o->canvasRect().centre();
    if (row >= 0) {
        if (!o->dropdown || e->drawList().openDropdown == 0) return answer({{"error", std::string(name) + " has no open list"}});
        const engine::Rect list = engine::dropdownListRect(*o);
        p = {list.centre().x, list.y + (static_cast<float>(row) + 0.5f) * o->size.y - o->dropdown->scroll};
        if (!list.contains(p)) return answer({{"error", "that row is not in sight"}});
    } else {
        const engine::GameObject* hit = e->hitTest(p);
        bool reached = false;
        for (const engine::GameObject* h = hit; h && !reached; h = h->parent()) reached = h == o;
        if (!reached) return answer({{"error", std::string(name) + (hit ? " is covered by " + hit->name() : " takes no touches")}});
    }
    const engine::DrawList& list = e->drawList();
    const engine::Vec2 px = engine::Letterbox::fit(list.pixels.x, list.pixels.y).toPixels(p);
    return answer({{"x", px.x}, {"y", px.y}});
}

}  // extern "C"
