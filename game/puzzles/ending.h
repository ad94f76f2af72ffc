#pragma once
// The escape: Moves' ending trigger and the ending scene's components.
#include "engine/type_registry.h"

namespace game {

class Moves;

// Adds the escape handler (GameEnding1) to the room controller's type.
void registerMovesEnding(engine::TypeBuilder<Moves>& moves);

// The escape itself: fade to the ending, sound, banners away, and the room
// controller removes itself so that none of its handlers answers during the fade.
void GameEnding1(Moves& moves);

}  // namespace game
