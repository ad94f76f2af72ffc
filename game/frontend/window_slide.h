#pragma once
// A window slides to its target with the engine's ease-out tween and the caller
// goes on at once; 0 seconds puts it there without a visible movement.
#include "engine/engine.h"

namespace game {

inline void slide(engine::GameObject* window, engine::Vec3 target, double seconds) {
    if (window) window->engine().moveLocal(*window, target, seconds);
}

}  // namespace game
