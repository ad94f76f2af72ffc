#include "game/puzzles/ending_scene.h"

#include "engine/engine.h"
#include "game/ads/hide_banners.h"
#include "game/frontend/network_check.h"
#include "game/frontend/scene_change.h"
#include "game/frontend/scene_names.h"
#include "game/sound/bgm_manager.h"
#include "game/state/flag_stores.h"

namespace game {
namespace {

constexpr double kCoverSeconds = 6;
constexpr float kBackToTitleFadeSeconds = 3;

}  // namespace

void MoveEnd::start() {
    if (Cover1) engine().destroy(*Cover1, kCoverSeconds);
}

void MoveEnd::update() { checkNetwork(engine(), NetworkWindow); }

void MoveEnd::OnTitle() {
    changeScene(engine(), kTitleScene, kBackToTitleFadeSeconds);
    hideBanners(engine());
}

void EndSystem::start() {
    auto& music = gameObject().audio;
    if (!music) return;
    if (flag(engine(), kMusicOffFlag)) {
        engine().stop(*music);
    } else {
        engine().play(*music);
    }
}

}  // namespace game
