#pragma once
// What touches hold between events and frames: the control under the finger,
// the slider it drags, an open drop-down list's grab and fling, and whether
// the back key went down this frame. Plain state with the fling's motion; the
// engine's touch handling (ui_input.cpp) finds the objects by these ids.
#include <cstdint>

#include "engine/math.h"

namespace engine {

struct InputState {
    uint64_t pressedId = 0;  // object under the finger since pointer down
    uint64_t draggedSliderId = 0;
    Vec2 dropdownGrab;             // where the finger caught the open list
    float dropdownGrabScroll = 0;  // the list's scroll then
    bool dropdownDragged = false;
    float dropdownLastScroll = 0;  // where the dragged list was a frame ago
    uint64_t flungId = 0;          // the drop-down whose list glides on after a fling
    float flingSpeed = 0;          // points per second, down the list
    bool backKeyDown = false;

    // A finger lands on the open list of dropdownId, scrolled to scroll.
    void grabList(uint64_t dropdownId, Vec2 at, float scroll);
    // A frame of dt in which the held list came to scroll: the fling takes up its speed.
    void followList(float scroll, double dt);
    // Where the flung list would be after dt at its present speed.
    float glideTo(float scroll, double dt) const { return scroll + flingSpeed * static_cast<float>(dt); }
    // The flung list was sent to wanted and reached reached (an end holds it): it slows, and stops at an end or at rest.
    void glided(float wanted, float reached, double dt);
    // The object id has gone.
    void forget(uint64_t id);
};

}  // namespace engine
