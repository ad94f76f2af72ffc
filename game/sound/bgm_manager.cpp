#include "game/sound/bgm_manager.h"

#include <algorithm>

#include "game/sound/audio_manager.h"
#include "game/state/flag_stores.h"

namespace game {
namespace {

constexpr float kWindowSlideSeconds = 0.8f;
const engine::Vec3 kWindowShown{0, 0, 0};
const engine::Vec3 kWindowHidden{-4500, 0, 0};

engine::AudioSource* source(engine::GameObject* o) { return o && o->audio ? &*o->audio : nullptr; }

}  // namespace

// On load, before any source of the scene starts: music that begins under a fade begins faded.
void BgmManager::awake() {
    if (auto* s = source(AudioSource_BGM)) level_ = s->volume;
    applyVolume();
}

void BgmManager::start() {
    if (slider3 && source(AudioSource_BGM)) slider3->setSliderValue(level_);
    BgmManager* music = Instance(engine());
    if (!music) return;
    if (flag(engine(), kMusicOffFlag)) {
        music->BgmStop();
    } else {
        music->BgmPlay();
    }
}

void BgmManager::BgmPlay() {
    if (auto* s = source(AudioSource_BGM)) engine().play(*s);
    setFlag(engine(), kMusicOffFlag, false);
}

void BgmManager::BgmStop() {
    if (auto* s = source(AudioSource_BGM)) engine().stop(*s);
    setFlag(engine(), kMusicOffFlag, true);
}

void BgmManager::SetVolume(float vol) {
    level_ = std::clamp(vol, 0.0f, 1.0f);
    applyVolume();
}

void BgmManager::applyVolume() {
    const AudioManager* sound = AudioManager::Peek(engine());
    if (auto* s = source(AudioSource_BGM)) engine().setVolume(*s, level_ * (sound ? sound->musicFade() : 1.0f));
}

void BgmManager::click_slider() {
    if (slider3 && slider3->slider) SetVolume(slider3->slider->value);
}

void BgmManager::OpenBgmWindow() {
    playSE(engine(), 8);
    if (BgmWindow) engine().moveLocal(*BgmWindow, kWindowShown, kWindowSlideSeconds);
}

void BgmManager::CloseBgmWindow() {
    playSE(engine(), 8);
    if (BgmWindow) engine().moveLocal(*BgmWindow, kWindowHidden, kWindowSlideSeconds);
}

void SEmizu::BgmPlay() {
    if (auto* s = source(Taki_BGM)) engine().play(*s);
}

void SEmizu::BgmStop() {
    if (auto* s = source(Taki_BGM)) engine().stop(*s);
}

void Se_go::Sego() { playSE(engine(), noSE); }
void Se_go2::Sego2() { playSE(engine(), noSE); }

}  // namespace game
