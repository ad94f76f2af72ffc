#pragma once
// Sound effects by number, played once over whatever is sounding.
#include <string>
#include <vector>

#include "game/state/singleton_component.h"

namespace game {

class AudioManager : public SingletonComponent<AudioManager> {
public:
    engine::GameObject* AudioSource_SE = nullptr;
    std::vector<std::string> clip;  // clip n is sound effect n
    bool se = true;

    void awake() override;
    void PlaySE(int soundNumber);

    // The screen's fade, 0 clear to 1 black: the scene's music fades with it, effects never.
    void followFade(float darkness);
    // The share of its chosen volume that the fade leaves the music, 0 to 1.
    float musicFade() const { return musicFade_; }

private:
    float musicFade_ = 1;
};

// AudioManager.Instance.PlaySE(n); the lookup logs when there is no player.
void playSE(engine::Engine& run, int soundNumber);

// The fade service tells the sound how dark the screen is; nothing happens without a sound service.
void musicFollowsFade(engine::Engine& run, float darkness);

}  // namespace game
