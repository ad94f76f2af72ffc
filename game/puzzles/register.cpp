#include "game/puzzles/number_locks.h"
#include "game/puzzles/room_animations.h"
#include "game/subsystems.h"

namespace game {

void registerPuzzleTypes(engine::TypeRegistry& types) {
    registerNumberLocks(types);
    registerRoomAnimations(types);
}

}  // namespace game
