#pragma once
// A room's views sit side by side in the view strip, 2500 units apart; view n
// is on screen while the strip sits at (-(n - 1) × 2500, 0, 0). How many views
// a room has is its level data (room_rules.h).
#include "engine/object.h"

namespace game {

constexpr float kViewPitch = 2500;

inline engine::Vec3 viewPosition(int view) { return {-(view - 1) * kViewPitch, 0, 0}; }

inline void showView(engine::GameObject* strip, int view) {
    if (strip) strip->setLocalPosition(viewPosition(view));
}

}  // namespace game
