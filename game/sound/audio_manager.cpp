#include "game/sound/audio_manager.h"

#include <algorithm>

#include "game/sound/bgm_manager.h"

namespace game {

void AudioManager::awake() {
    if (Instance(engine()) != this) {
        engine().destroy(*this);
        return;
    }
    engine().keepAcrossLoads(gameObject());
}

void AudioManager::PlaySE(int soundNumber) {
    if (!se) return;
    // A number outside the clip list plays nothing.
    if (soundNumber < 0 || soundNumber >= static_cast<int>(clip.size())) return;
    engine().trace().record("sounds", soundNumber);
    if (AudioSource_SE && AudioSource_SE->audio) engine().playOneShot(*AudioSource_SE->audio, clip[soundNumber]);
}

void AudioManager::followFade(float darkness) {
    // Squared, so the music falls away as fast as the eye feels the screen darken and the
    // escape's fanfare stands clear of it early; in the other direction it comes in gently.
    const float clear = 1 - std::clamp(darkness, 0.0f, 1.0f);
    musicFade_ = clear * clear;
    if (BgmManager* music = BgmManager::Peek(engine())) music->applyVolume();
}

void playSE(engine::Engine& run, int soundNumber) {
    if (AudioManager* player = AudioManager::Instance(run)) player->PlaySE(soundNumber);
}

void musicFollowsFade(engine::Engine& run, float darkness) {
    if (AudioManager* sound = AudioManager::Peek(run)) sound->followFade(darkness);
}

}  // namespace game
