#include "engine/input_state.h"

#include <cmath>

namespace engine {
namespace {

// A flung list slows by this much per second (as a fraction of its speed) and
// rests below the last; a touch on a list gliding faster than kFlingCatch only stops it.
constexpr float kFlingFriction = 2.5f;
constexpr float kFlingRest = 30;
constexpr float kFlingCatch = 200;

}  // namespace

void InputState::grabList(uint64_t dropdownId, Vec2 at, float scroll) {
    pressedId = dropdownId;
    dropdownGrab = at;
    dropdownGrabScroll = dropdownLastScroll = scroll;
    // Catching a gliding list stops it; it is not a tap on a row.
    dropdownDragged = flungId == dropdownId && std::fabs(flingSpeed) > kFlingCatch;
    flungId = 0;
    flingSpeed = 0;
}

void InputState::followList(float scroll, double dt) {
    if (dropdownDragged) {
        float speed = (scroll - dropdownLastScroll) / static_cast<float>(dt);
        flingSpeed = 0.6f * speed + 0.4f * flingSpeed;
    }
    dropdownLastScroll = scroll;
}

void InputState::glided(float wanted, float reached, double dt) {
    flingSpeed *= std::exp(-kFlingFriction * static_cast<float>(dt));
    if (reached != wanted || std::fabs(flingSpeed) < kFlingRest) flungId = 0;  // an end, or rest
}

void InputState::forget(uint64_t id) {
    if (pressedId == id) pressedId = 0;
}

}  // namespace engine
