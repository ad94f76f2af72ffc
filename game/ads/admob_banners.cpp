#include "game/ads/admob_banners.h"

#include "game/ads/ad_identifiers.h"
#include "game/ads/ad_requests.h"

namespace game {

template <engine::BannerPosition Edge>
void BannerPlacement<Edge>::start() {
    checkAdUnit(Android_Banner, type().name + ".Android_Banner");
    // The SDK shows a banner by itself once it has loaded.
    bannerView = this->engine().ads().createBanner(Android_Banner, Edge);
    bannerView->load(advertRequest(nonPersonalisedAds()));
}

template class BannerPlacement<engine::BannerPosition::Top>;
template class BannerPlacement<engine::BannerPosition::Bottom>;

}  // namespace game
