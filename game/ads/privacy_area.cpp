#include "game/ads/privacy_area.h"

#include "game/ads/hide_banners.h"
#include "game/frontend/fade_manager.h"
#include "game/frontend/scene_names.h"

namespace game {
namespace {

constexpr float kToConsentFadeSeconds = 2;

}  // namespace

void PrivacyArea::ChangeConsent() {
    FadeManager* fade = FadeManager::Instance(engine());
    // A start of the game already on its way wins; the consent screen has no banners.
    if (!fade || fade->fading()) return;
    hideBanners(engine());
    fade->LoadLevel(kConsentScene, kToConsentFadeSeconds);
}

}  // namespace game
