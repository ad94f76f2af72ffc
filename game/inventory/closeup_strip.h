#pragma once
// The close-up strip holds the room's item close-ups side by side, running the
// other way from the view strip: close-up c is in view while the strip sits at
// (2500 × c, 0, 0), and nothing is in view at the parked place (-2500, 0, 0).
// Which close-ups there are, and their names (ITEM1_1 …), is the room's level data.
#include "engine/object.h"

namespace game {

constexpr float kCloseupPitch = 2500;
constexpr engine::Vec3 kCloseupParked{-kCloseupPitch, 0, 0};

inline engine::Vec3 closeupPosition(int c) { return {c * kCloseupPitch, 0, 0}; }

inline void showCloseup(engine::GameObject* strip, int c) {
    if (strip) strip->setLocalPosition(closeupPosition(c));
}

inline void parkCloseups(engine::GameObject* strip) {
    if (strip) strip->setLocalPosition(kCloseupParked);
}

}  // namespace game
