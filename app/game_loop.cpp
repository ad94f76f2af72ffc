#include "app/game_loop.h"

#include "game/frontend/scene_names.h"
#include "game/game.h"
#include "game/state/flag_stores.h"

namespace app {

std::unique_ptr<GameRun> createGame(engine::Platform& platform, std::unique_ptr<engine::Preferences> prefs) {
    auto run = std::make_unique<GameRun>();
    run->prefs = std::move(prefs);
    run->engine = std::make_unique<engine::Engine>(game::gameTypes(), platform, *run->prefs);
    return run;
}

std::vector<std::string> scenesTheGameLoads() {
    return {kFirstScene, kServicesScene, game::kConsentScene, game::kTitleScene, game::kRoomScene, game::kEndingScene};
}

bool boot(engine::Engine& engine) { return engine.loadSceneNow(kFirstScene); }

bool bootServices(engine::Engine& engine) {
    return game::FlagManager::Peek() || engine.loadSceneNow(kServicesScene);
}

bool frame(engine::Engine& engine, double dt) {
    engine.frame(dt);
    return !engine.quitRequested();
}

}  // namespace app
