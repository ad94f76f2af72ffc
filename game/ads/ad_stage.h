#pragma once
// Where a scene meets the advertising SDK: once a frame it lets the SDK finish
// its loads and deliver its events on the main thread, and it shows the
// simulated SDK's placeholder adverts, which every platform draws like any
// other object. Banners and full-screen adverts outlive scenes in the SDK;
// each scene's stage shows them as they stand.
#include "engine/engine.h"

namespace game {

class AdStage : public engine::Component {
public:
    engine::GameObject* TopBanner = nullptr;
    engine::GameObject* BottomBanner = nullptr;
    engine::GameObject* InterstitialAdvert = nullptr;
    engine::GameObject* VideoAdvert = nullptr;
    engine::GameObject* VideoCaption = nullptr;  // text naming the network whose video plays

    void start() override;
    void update() override;
    // The close controls of the full-screen placeholders.
    void CloseInterstitial();
    void CloseVideo();

private:
    void follow();
    int captionNetwork_ = -1;
};

}  // namespace game
