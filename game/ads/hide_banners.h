#pragma once

#include "engine/engine.h"

namespace game {

// Hides the top banner, then the bottom one, through the run's banner handles;
// nothing is destroyed. Scenes call it as they start a scene change.
void hideBanners(engine::Engine& run);

}  // namespace game
