#pragma once

namespace game {

// Hides the top banner, then the bottom one, through the placements' static
// handles; nothing is destroyed. Scenes call it as they start a scene change.
void hideBanners();

}  // namespace game
