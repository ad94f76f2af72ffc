#pragma once
// The escape: Moves' ending trigger and the ending scene's components.
#include "engine/type_registry.h"

namespace game {

class Moves;

// Adds the escape handler (GameEnding1) to the room controller's type.
void registerMovesEnding(engine::TypeBuilder<Moves>& moves);

}  // namespace game
