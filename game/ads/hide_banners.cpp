#include "game/ads/hide_banners.h"

namespace game {

void hideBanners() {}

}  // namespace game
