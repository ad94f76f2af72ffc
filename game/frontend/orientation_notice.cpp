#include "game/frontend/orientation_notice.h"

#include "engine/engine.h"

namespace game {
namespace {

constexpr engine::Vec3 kShown{0, 0, 0}, kParked{-5000, 0, 0};

}  // namespace

void OrientationNotice::awake() {
    // One notice for the whole run: a later scene's copy goes.
    if (engine().findFirst<OrientationNotice>() != this) {
        engine().destroy(gameObject());
        return;
    }
    engine().keepAcrossLoads(gameObject());
}

void OrientationNotice::update() {
    if (!Notice) return;
    const engine::Vec2 screen = engine().screenSize();
    Notice->setLocalPosition(screen.x > screen.y ? kShown : kParked);
}

}  // namespace game
