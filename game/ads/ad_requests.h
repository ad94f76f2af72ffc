#pragma once
// How the placements ask for adverts: non-personalised ("npa" = "1") exactly
// when the player agreed inside the consent area (consent flag G1).
#include <functional>
#include <memory>
#include <string>

#include "engine/ad_sdk.h"
#include "engine/engine.h"

namespace game {

inline constexpr int kAgreedInConsentArea = 1;  // G1
inline constexpr int kVideoStartedFlag = 160;   // F160: a video advert started since the last return to the app

bool nonPersonalisedAds(engine::Engine& run);
engine::AdRequest advertRequest(bool nonPersonalised);

// Replaces held (destroying the old one) with a new interstitial for unit that
// calls onClosed when it closes, and starts loading it.
void requestInterstitial(engine::Engine& run, std::shared_ptr<engine::Interstitial>& held, const std::string& unit, bool nonPersonalised,
                         std::function<void()> onClosed);
// Destroys held, if any, so that it can call nobody back.
void dropInterstitial(std::shared_ptr<engine::Interstitial>& held);

}  // namespace game
