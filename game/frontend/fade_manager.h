#pragma once
// Every scene change goes through here: the screen darkens to black over an
// interval, the next scene loads, and it brightens again over the same interval;
// the music fades out and in with it.
#include <string>

#include "engine/texture.h"
#include "game/state/singleton_component.h"

namespace game {

class FadeManager : public SingletonComponent<FadeManager> {
public:
    engine::Texture blackTexture;

    void awake() override;
    void onGui() override;
    // Starts a transition; its first step runs before this returns.
    void LoadLevel(const std::string& scene, float interval);

    bool fading() const { return isFading; }
    float alpha() const { return fadeAlpha; }

private:
    void TransScene(const std::string& scene, float interval);
    void setAlpha(float alpha);
    float fadeAlpha = 0;
    bool isFading = false;
};

}  // namespace game
