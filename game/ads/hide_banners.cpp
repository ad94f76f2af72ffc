#include "game/ads/hide_banners.h"

#include "game/ads/admob_banners.h"

namespace game {

// A handle that does not exist yet (no banner placement has started) hides nothing.
void hideBanners(engine::Engine& run) {
    if (auto& header = AdmobHeader::bannerView(run)) header->hide();
    if (auto& footer = AdmobFooter::bannerView(run)) footer->hide();
}

}  // namespace game
