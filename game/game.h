#pragma once
// Where the engine meets the game: the table of every component type the
// scenes may name.
#include "engine/type_registry.h"

namespace game {

void registerGameTypes(engine::TypeRegistry& types);

// The registry with every game type, built once.
const engine::TypeRegistry& gameTypes();

}  // namespace game
