#include "game/ads/hide_banners.h"

#include "game/ads/admob_banners.h"

namespace game {

// A handle that does not exist yet (no banner placement has started) hides nothing.
void hideBanners() {
    if (AdmobHeader::bannerView) AdmobHeader::bannerView->hide();
    if (AdmobFooter::bannerView) AdmobFooter::bannerView->hide();
}

}  // namespace game
