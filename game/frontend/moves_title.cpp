#include "game/frontend/moves_title.h"

#include "engine/engine.h"
#include "game/ads/hide_banners.h"
#include "game/frontend/external_links.h"
#include "game/frontend/network_check.h"
#include "game/frontend/scene_change.h"
#include "game/frontend/scene_names.h"
#include "game/sound/audio_manager.h"
#include "game/state/flag_stores.h"
#include "game/state/saved_flags.h"

namespace game {
namespace {

constexpr double kLoadingCoverSeconds = 9;
constexpr float kStartFadeSeconds = 2;
constexpr float kPlainStartFadeSeconds = 1.5f;
constexpr int kStartSound = 2;
constexpr int kClickSound = 8;

void resetProgress(engine::Engine& run) {
    if (FlagManager* store = FlagManager::Instance(run)) store->ResetFlags();
}

}  // namespace

void MovesTitle::start() {
    if (NetworkWindow) NetworkWindow->setActive(false);
    if (NowLoding1) engine().destroy(*NowLoding1, kLoadingCoverSeconds);
    if (SetAsideNotice) SetAsideNotice->setActive(engine().prefs().setAsideAtOpen());
    if (ElsewhereNotice) ElsewhereNotice->setActive(engine().prefs().openElsewhere());
}

void MovesTitle::update() {
    checkNetwork(engine(), NetworkWindow);
    // Shown while another window has the store; gone once this one has it.
    const bool elsewhere = engine().prefs().openElsewhere();
    if (ElsewhereNotice && ElsewhereNotice->activeSelf() != elsewhere) ElsewhereNotice->setActive(elsewhere);
}

void MovesTitle::TakeOver() {
    playSE(engine(), kClickSound);
    engine().prefs().takeOver();
}

void MovesTitle::NewScene() {
    hideBanners(engine());
    changeScene(engine(), playedRoom(engine()), kStartFadeSeconds);
    resetProgress(engine());
    playSE(engine(), kStartSound);
    engine().destroy(*this);
}

void MovesTitle::LoadScene() {
    hideBanners(engine());
    changeScene(engine(), playedRoom(engine()), kStartFadeSeconds);
    resetProgress(engine());  // indices never saved come back clear
    playSE(engine(), kStartSound);
    Load();
    engine().destroy(*this);
}

void MovesTitle::StartScene() {
    changeScene(engine(), playedRoom(engine()), kPlainStartFadeSeconds);
    engine().destroy(*this);
}

void MovesTitle::PrivacyPolicyPUSH() {
    openLink(engine(), engine().device().language == "Japanese" ? "privacyPolicyJapanese" : "privacyPolicyEnglish");
}

void MovesTitle::Load() { loadProgress(engine()); }

}  // namespace game
