#include "game/ads/admob_op.h"

#include "game/ads/ad_identifiers.h"
#include "game/ads/ad_requests.h"

namespace game {
namespace {
constexpr double kShowAfterSeconds = 8;
}  // namespace

void AdmobOP::awake() {
    if (nonPersonalisedAds(engine())) {
        GdRequestInterstitial();
    } else {
        RequestInterstitial();
    }
    invoke("admobads", kShowAfterSeconds);
}

// The interstitial lives as long as its scene.
void AdmobOP::onDestroy() { dropInterstitial(interstitial); }

void AdmobOP::GdRequestInterstitial() { request(true); }
void AdmobOP::RequestInterstitial() { request(false); }

void AdmobOP::request(bool nonPersonalised) {
    requestInterstitial(engine(), interstitial, adIdentifiers(engine()).interstitialOpening, nonPersonalised,
                        [this] { HandleOnAdClosed(); });
}

// No retry: an advert that comes back late is never shown in this scene.
void AdmobOP::admobads() {
    if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void AdmobOP::HandleOnAdClosed() {
    if (nowload) nowload->setActive(false);
}

}  // namespace game
