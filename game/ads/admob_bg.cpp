#include "game/ads/admob_bg.h"

#include "game/ads/ad_identifiers.h"
#include "game/ads/ad_requests.h"
#include "game/ads/admob_banners.h"
#include "game/state/flag_stores.h"

namespace game {
namespace {
constexpr double kShowAfterCoverSeconds = 0.1;

void setShown(engine::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

void AdmobBG::awake() {
    setFlag(engine(), kVideoStartedFlag, false);
    requestByConsent();
}

void AdmobBG::onPause(bool paused) {
    if (!paused) resumed();
}

// The interstitial lives as long as its scene.
void AdmobBG::onDestroy() { dropInterstitial(interstitial); }

void AdmobBG::resumed() {
    if (interstitial && interstitial->isLoaded() && !flag(engine(), kVideoStartedFlag)) {
        setShown(Load1, true);
        invoke("insute", kShowAfterCoverSeconds);
        return;
    }
    // After a video, or with nothing loaded: the bottom banner comes back and a fresh request replaces the old.
    setFlag(engine(), kVideoStartedFlag, false);
    if (auto& footer = AdmobFooter::bannerView(engine())) footer->show();
    requestByConsent();
}

void AdmobBG::insute() {
    if (interstitial) interstitial->show();
}

void AdmobBG::HandleOnAdClosed() {
    setShown(Load1, false);
    setFlag(engine(), kVideoStartedFlag, false);
    requestByConsent();
}

void AdmobBG::GdRequestInterstitial2() { request(true); }
void AdmobBG::RequestInterstitial2() { request(false); }

void AdmobBG::requestByConsent() {
    if (nonPersonalisedAds(engine())) {
        GdRequestInterstitial2();
    } else {
        RequestInterstitial2();
    }
}

void AdmobBG::request(bool nonPersonalised) {
    requestInterstitial(engine(), interstitial, adIdentifiers(engine()).interstitialReturn, nonPersonalised,
                        [this] { HandleOnAdClosed(); });
}

}  // namespace game
