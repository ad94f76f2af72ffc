#pragma once
// A scene's music: on or off by progress flag F159, volume by a slider, its
// controls in a window that slides in and out. What is heard is the chosen
// volume under the screen's fade.
#include "game/state/singleton_component.h"

namespace game {

constexpr int kMusicOffFlag = 159;

class BgmManager : public SingletonComponent<BgmManager> {
public:
    engine::GameObject* BgmWindow = nullptr;
    engine::GameObject* AudioSource_BGM = nullptr;
    engine::GameObject* slider3 = nullptr;

    void awake() override;
    void start() override;
    void BgmPlay();
    void BgmStop();
    void SetVolume(float vol);
    void click_slider();
    void OpenBgmWindow();
    void CloseBgmWindow();

    // Sets the source to the chosen volume under the fade, as it stands now.
    void applyVolume();

private:
    float level_ = 1;  // the volume chosen: the scene's own, then the slider's
};

// Running water: an ambient source that buttons start and stop.
class SEmizu : public engine::Component {
public:
    engine::GameObject* Taki_BGM = nullptr;
    void BgmPlay();
    void BgmStop();
};

// Buttons that play the effect number set in the scene.
class Se_go : public engine::Component {
public:
    int noSE = 0;
    void Sego();
};

class Se_go2 : public engine::Component {
public:
    int noSE = 0;
    void Sego2();
};

}  // namespace game
