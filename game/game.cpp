#include "game/game.h"

#include "game/subsystems.h"

namespace game {

void registerGameTypes(engine::TypeRegistry& types) {
    // One call per subsystem folder; each registers its own components.
    registerStateTypes(types);
    registerSoundTypes(types);
    registerRoomTypes(types);
    registerInventoryTypes(types);
    registerPuzzleTypes(types);
    registerEndingTypes(types);
    registerFrontendTypes(types);
    registerAdsTypes(types);
}

const engine::TypeRegistry& gameTypes() {
    static const engine::TypeRegistry types = [] {
        engine::TypeRegistry t;
        registerGameTypes(t);
        return t;
    }();
    return types;
}

}  // namespace game
