#include "game/ads/gdpr_system.h"

#include "game/ads/country_list.h"
#include "game/frontend/external_links.h"
#include "game/frontend/fade_manager.h"
#include "game/frontend/scene_names.h"
#include "game/state/flag_stores.h"
#include "game/state/saved_flags.h"

namespace game {
namespace {

constexpr int kConsentDone = 0;    // G0: a country was chosen
constexpr int kConsentAgreed = 1;  // G1: agreed inside the consent area
constexpr float kLeaveFadeSeconds = 3;

void show(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void gdprSystem::Selectbutton() {
    const std::string chosen = KUNI && KUNI->text ? KUNI->text->text : std::string();
    if (inConsentArea(chosen)) {
        setConsent(engine(), kConsentDone, true);
        show(GDAD, true);
        return;
    }
    show(TANK, true);
    setConsent(engine(), kConsentDone, true);
    setConsent(engine(), kConsentAgreed, false);  // an agreement given for a country inside the area ends with it
    Save();
    if (FadeManager* fade = FadeManager::Instance(engine())) fade->LoadLevel(kTitleScene, kLeaveFadeSeconds);
}

void gdprSystem::YesButton() {
    setConsent(engine(), kConsentAgreed, true);
    show(TANK, true);
    Save();
    if (FadeManager* fade = FadeManager::Instance(engine())) fade->LoadLevel(kTitleScene, kLeaveFadeSeconds);
}

void gdprSystem::NoButton() {
    // Back from the title's privacy area, refusing withdraws the saved agreement at once, as agreeing gave
    // it: the next start asks again. On the first start nothing was saved, and refusing saves nothing.
    if (engine().prefs().getInt(flagKey("gd", kConsentDone), 0) != 0) {
        setConsent(engine(), kConsentAgreed, false);
        setConsent(engine(), kConsentDone, false);
        Save();
        setConsent(engine(), kConsentDone, true);  // a country was chosen on this screen, as on the first start
    }
    show(APPEND, true);
}

void gdprSystem::AppYes() { engine().quit(); }

void gdprSystem::AppNo() { show(APPEND, false); }

void gdprSystem::PrivacyPolicyPUSH() {
    openLink(engine(), engine().device().language == "Japanese" ? "privacyPolicyJapanese" : "privacyPolicyEnglish");
}

void gdprSystem::Save() { saveConsent(engine()); }

}  // namespace game
