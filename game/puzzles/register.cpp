#include "game/subsystems.h"

namespace game {

void registerPuzzleTypes(engine::TypeRegistry&) {}

}  // namespace game
