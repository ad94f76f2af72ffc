#include "app/game_loop.h"

#include "engine/printable.h"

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

std::string roomFault(engine::Platform& platform, const std::string& room) {
    // A name, not a path: it only ever picks a scene of the asset folder.
    const bool plain = !room.empty() && room.find_first_of("/\\.") == std::string::npos;
    if (plain && platform.readAsset(engine::Engine::sceneAsset(room)) &&
        platform.readAsset("scenes/" + room + ".rules.json"))
        return "";
    return "--room " + engine::printable(room) +
           ": no such room (a room is scenes/NAME.json with its rules beside it, scenes/NAME.rules.json)";
}

std::vector<std::string> scenesTheGameLoads() {
    return {kFirstScene, kServicesScene, game::kConsentScene, game::kTitleScene, game::kFirstRoom, game::kEndingScene};
}

namespace {

// The progress store the services just created plays room; "" keeps the one their scene names.
void servicesPlay(engine::Engine& engine, const std::string& room) {
    game::FlagManager* store = game::FlagManager::Peek(engine);
    if (store && !room.empty()) store->room = room;
}

}  // namespace

bool boot(engine::Engine& engine, const std::string& room) {
    if (!engine.loadSceneNow(kFirstScene)) return false;
    servicesPlay(engine, room);
    return true;
}

bool bootServices(engine::Engine& engine, const std::string& room) {
    if (game::FlagManager::Peek(engine)) return true;
    if (!engine.loadSceneNow(kServicesScene)) return false;
    servicesPlay(engine, room);
    return true;
}

bool frame(engine::Engine& engine, double dt) {
    engine.frame(dt);
    return !engine.quitRequested();
}

}  // namespace app
