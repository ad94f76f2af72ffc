#include "game/frontend/fade_manager.h"

#include <algorithm>

#include "game/sound/audio_manager.h"

namespace game {
namespace {

// elapsed ÷ interval, clamped; an interval of 0 counts as already complete.
float progress(float elapsed, float interval) {
    return interval > 0 ? std::clamp(elapsed / interval, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void FadeManager::awake() {
    if (Instance(engine()) != this) {
        engine().destroy(*this);
        return;
    }
    engine().keepAcrossLoads(gameObject());
    blackTexture = engine::Texture(32, 32);
    blackTexture.setPixel(0, 0, 255, 255, 255);
}

void FadeManager::LoadLevel(const std::string& scene, float interval) {
    engine().trace().record("fades", {{"scene", scene}, {"interval", interval}});
    TransScene(scene, interval);
}

void FadeManager::TransScene(const std::string& scene, float interval) {
    enum class Step { Start, FadingOut, FadingIn };
    struct Run {
        std::string scene;
        float interval;
        float elapsed = 0;
        Step step = Step::Start;
    };
    auto run = std::make_shared<Run>(Run{scene, interval});
    // The opacity of a frame comes from the elapsed time before its dt is added.
    startRoutine([this, run]() -> bool {
        const float dt = static_cast<float>(engine().deltaTime());
        switch (run->step) {
        case Step::Start:
            isFading = true;
            run->elapsed = 0;
            run->step = Step::FadingOut;
            [[fallthrough]];
        case Step::FadingOut:
            if (run->elapsed <= run->interval) {
                setAlpha(progress(run->elapsed, run->interval));
                run->elapsed += dt;
                return true;
            }
            engine().requestLoad(run->scene);
            run->elapsed = 0;
            run->step = Step::FadingIn;
            [[fallthrough]];
        case Step::FadingIn:
            if (run->elapsed <= run->interval) {
                setAlpha(1 - progress(run->elapsed, run->interval));
                run->elapsed += dt;
                return true;
            }
            isFading = false;
            musicFollowsFade(engine(), 0);  // the last step may have left a sliver of dark: the music comes back whole
            return false;
        }
        return false;
    });
}

// The scene's music fades with the screen.
void FadeManager::setAlpha(float alpha) {
    fadeAlpha = alpha;
    musicFollowsFade(engine(), alpha);
}

void FadeManager::onGui() {
    if (!isFading) return;
    engine::Vec2 screen = engine().screenSize();
    engine().guiDrawTexture({0, 0, screen.x, screen.y}, blackTexture, {0, 0, 0, fadeAlpha});
}

}  // namespace game
