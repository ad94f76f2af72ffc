#pragma once
// The escape: Moves' ending trigger and the ending scene's components.
#include <string>

#include "engine/type_registry.h"

namespace game {

class Moves;

// Adds the escape handler (GameEnding1) to the room controller's type.
void registerMovesEnding(engine::TypeBuilder<Moves>& moves);

// The escape itself: fade to the scene it leads to, sound, banners away, and the
// component that escapes removes itself so that none of its handlers answers
// during the fade. A room's rules escape with the effect `exit SCENE`.
void escape(engine::Component& room, const std::string& scene);
// room1's escape, to the ending.
void GameEnding1(Moves& moves);

}  // namespace game
