#include "game/ads/ad_video.h"

#include "engine/ad_sdk.h"
#include "game/ads/ad_identifiers.h"
#include "game/ads/ad_requests.h"
#include "game/ads/admob_banners.h"
#include "game/state/flag_stores.h"

namespace game {
namespace {

// The video covers the bottom banner's place; the next return to the app brings it back.
void makeRoomForVideo() {
    if (AdmobFooter::bannerView) AdmobFooter::bannerView->hide();
    setFlag(kVideoStartedFlag, true);
}

}  // namespace

void AdVideo::start() { engine().ads().videoNetworkOne().start(adIdentifiers().videoMediaId); }

void AdVideo::MoviePlay() {
    const std::string zone = adIdentifiers().videoZoneId;
    engine::VideoNetworkOne& first = engine().ads().videoNetworkOne();
    if (first.canShow(zone) && !nonPersonalisedAds()) {
        makeRoomForVideo();
        first.show(zone);
        return;
    }
    engine::VideoNetworkTwo& second = engine().ads().videoNetworkTwo();
    if (second.isReady()) {
        makeRoomForVideo();
        second.show();
    }
}

}  // namespace game
