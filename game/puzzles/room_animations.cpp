#include "game/puzzles/room_animations.h"

#include "game/room/view_strip.h"

namespace game {

void RoomAnimation::STAGE(int view) { showView(PanelRooms, view); }

namespace {

template <class Animation>
void registerAnimation(engine::TypeRegistry& types, size_t index) {
    const AnimationSpec& shape = animationSpecs()[index];
    auto animation = types.add<Animation>(shape.type);
    animation.field("PanelRooms", &Animation::PanelRooms);
    for (size_t k = 0; k < shape.parts.size(); ++k)
        animation.objectSlot(shape.parts[k], [k](Animation& a) -> engine::GameObject*& { return a.parts[k]; });
    for (int view : shape.views)
        animation.handler(engine::familyName("STAGE%03d", view), [view](Animation& a) { a.STAGE(view); });
    registerRules(animation, animationRules()[index]);
}

}  // namespace

void registerRoomAnimations(engine::TypeRegistry& types) {
    registerAnimation<ZarnAmime1>(types, 0);
    registerAnimation<ZarnAnime2>(types, 1);
    registerAnimation<ZarnAnime3>(types, 2);
    registerAnimation<ZarnAnime4>(types, 3);
    registerAnimation<ZarnAnime5>(types, 4);
}

}  // namespace game
