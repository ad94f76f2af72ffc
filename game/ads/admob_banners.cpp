#include "game/ads/admob_banners.h"

#include "game/ads/ad_identifiers.h"
#include "game/ads/ad_requests.h"

namespace game {
namespace {

struct BannerHandles {
    std::shared_ptr<engine::BannerView> top, bottom;
};

}  // namespace

template <engine::BannerPosition Edge>
std::shared_ptr<engine::BannerView>& BannerPlacement<Edge>::bannerView(engine::Engine& run) {
    BannerHandles& handles = run.run().get<BannerHandles>();
    return Edge == engine::BannerPosition::Top ? handles.top : handles.bottom;
}

template <engine::BannerPosition Edge>
void BannerPlacement<Edge>::start() {
    engine::Engine& run = this->engine();
    checkAdUnit(run, Android_Banner, type().name + ".Android_Banner");
    // The SDK shows a banner by itself once it has loaded.
    std::shared_ptr<engine::BannerView>& banner = bannerView(run);
    banner = run.ads().createBanner(Android_Banner, Edge);
    banner->load(advertRequest(nonPersonalisedAds(run)));
}

template class BannerPlacement<engine::BannerPosition::Top>;
template class BannerPlacement<engine::BannerPosition::Bottom>;

}  // namespace game
