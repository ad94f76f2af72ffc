#include "game/puzzles/room_animations.h"

namespace game {
namespace {

template <class Animation>
void registerAnimation(engine::TypeRegistry& types, const char* name) {
    addRuleType<Animation>(types, name).field("PanelRooms", &Animation::PanelRooms);
}

}  // namespace

void registerRoomAnimations(engine::TypeRegistry& types) {
    // The kind a room's rules declare its own animations of ("kind": "RoomAnimation").
    registerAnimation<RoomAnimation>(types, "RoomAnimation");
    registerAnimation<ZarnAmime1>(types, "ZarnAmime1");
    registerAnimation<ZarnAnime2>(types, "ZarnAnime2");
    registerAnimation<ZarnAnime3>(types, "ZarnAnime3");
    registerAnimation<ZarnAnime4>(types, "ZarnAnime4");
    registerAnimation<ZarnAnime5>(types, "ZarnAnime5");
}

}  // namespace game
