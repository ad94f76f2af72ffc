#include "game/ads/ad_video.h"

#include "engine/ad_sdk.h"
#include "game/ads/ad_identifiers.h"
#include "game/ads/ad_requests.h"
#include "game/ads/admob_banners.h"
#include "game/state/flag_stores.h"

namespace game {
namespace {

// The video covers the bottom banner's place; the next return to the app brings it back.
void makeRoomForVideo(engine::Engine& run) {
    if (auto& footer = AdmobFooter::bannerView(run)) footer->hide();
    setFlag(run, kVideoStartedFlag, true);
}

}  // namespace

void AdVideo::start() { engine().ads().videoNetworkOne().start(adIdentifiers(engine()).videoMediaId); }

void AdVideo::MoviePlay() {
    const std::string zone = adIdentifiers(engine()).videoZoneId;
    engine::VideoNetworkOne& first = engine().ads().videoNetworkOne();
    if (first.canShow(zone) && !nonPersonalisedAds(engine())) {
        makeRoomForVideo(engine());
        first.show(zone);
        return;
    }
    engine::VideoNetworkTwo& second = engine().ads().videoNetworkTwo();
    if (second.isReady()) {
        makeRoomForVideo(engine());
        second.show();
    }
}

}  // namespace game
