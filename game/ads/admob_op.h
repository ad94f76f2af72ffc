#pragma once
// A full-screen interstitial shortly after the scene starts: requested when the
// placement is created and shown 8 seconds later only if it has loaded by then.
#include <memory>

#include "engine/engine.h"
#include "engine/ad_sdk.h"

namespace game {

class AdmobOP : public engine::Component {
public:
    engine::GameObject* nowload = nullptr;  // a cover hidden when the interstitial closes

    void awake() override;
    void onDestroy() override;
    void GdRequestInterstitial();  // with "npa" = "1"
    void RequestInterstitial();    // without extras
    void HandleOnAdClosed();
    void admobads();

private:
    void request(bool nonPersonalised);
    std::shared_ptr<engine::Interstitial> interstitial;
};

}  // namespace game
