#pragma once
// A full-screen interstitial each time the app comes back to the foreground,
// unless a video advert was started since the last return (F160).
#include <memory>

#include "engine/engine.h"
#include "engine/ad_sdk.h"

namespace game {

class AdmobBG : public engine::Component {
public:
    engine::GameObject* Load1 = nullptr;  // a cover from the decision to show until the close

    void awake() override;
    void onPause(bool paused) override;
    void onDestroy() override;
    void GdRequestInterstitial2();  // with "npa" = "1"
    void RequestInterstitial2();    // without extras
    void HandleOnAdClosed();
    void insute();

private:
    void resumed();
    void requestByConsent();
    void request(bool nonPersonalised);
    std::shared_ptr<engine::Interstitial> interstitial;
};

}  // namespace game
