#include "game/sound/audio_manager.h"

namespace game {

void AudioManager::awake() {
    if (Instance() != this) {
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

void playSE(int soundNumber) {
    if (AudioManager* player = AudioManager::Instance()) player->PlaySE(soundNumber);
}

}  // namespace game
