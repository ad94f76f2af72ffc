#include "game/puzzles/ending_quit_dialog.h"

#include "engine/engine.h"
#include "game/frontend/window_slide.h"

namespace game {
namespace {

constexpr engine::Vec3 kOpen{0, 0, 0};
constexpr engine::Vec3 kClosed{4500, 0, 0};

}  // namespace

void Daiarogu::update() {
    if (engine().backKeyDown() && engine().device().platform == "android") slide(End1, kOpen, 0);
}

void Daiarogu::PushYes() { engine().quit(); }

void Daiarogu::PushNo() { slide(End1, kClosed, 0); }

}  // namespace game
