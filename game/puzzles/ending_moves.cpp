#include "game/puzzles/ending.h"

#include "game/room/moves.h"
#include "game/subsystems.h"

namespace game {

void registerMovesEnding(engine::TypeBuilder<Moves>&) {}

void registerEndingTypes(engine::TypeRegistry&) {}

}  // namespace game
