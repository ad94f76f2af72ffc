#include "game/ads/ad_requests.h"

#include "game/state/flag_stores.h"

namespace game {

bool nonPersonalisedAds(engine::Engine& run) { return consent(run, kAgreedInConsentArea); }

engine::AdRequest advertRequest(bool nonPersonalised) {
    engine::AdRequestBuilder builder;
    if (nonPersonalised) builder.addExtra("npa", "1");
    return builder.build();
}

void requestInterstitial(engine::Engine& run, std::shared_ptr<engine::Interstitial>& held, const std::string& unit, bool nonPersonalised,
                         std::function<void()> onClosed) {
    dropInterstitial(held);
    held = run.ads().createInterstitial(unit);
    held->setClosedHandler(std::move(onClosed));
    held->load(advertRequest(nonPersonalised));
}

void dropInterstitial(std::shared_ptr<engine::Interstitial>& held) {
    if (!held) return;
    held->setClosedHandler(nullptr);
    held->destroy();
    held.reset();
}

}  // namespace game
