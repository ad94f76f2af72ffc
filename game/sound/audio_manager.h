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
};

// AudioManager.Instance.PlaySE(n); the lookup logs when there is no player.
void playSE(int soundNumber);

}  // namespace game
