#pragma once
// The room's 200 views sit side by side in the view strip, 2500 units apart;
// view n is on screen while the strip sits at (-(n - 1) × 2500, 0, 0).
#include "engine/object.h"

namespace game {

constexpr int kViewCount = 200;
constexpr float kViewPitch = 2500;

inline engine::Vec3 viewPosition(int view) { return {-(view - 1) * kViewPitch, 0, 0}; }

inline void showView(engine::GameObject* strip, int view) {
    if (strip) strip->localPosition = viewPosition(view);
}

}  // namespace game
