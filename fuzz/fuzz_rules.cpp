// A room's rules file of fuzzed bytes beside the test fixtures' small room:
// checked as `oneroom --check` checks it, loaded as the game loads it (the
// two must agree), then every handler the rules give is called and the
// delayed calls they schedule are run.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "app/game_loop.h"
#include "app/scene_check.h"
#include "fuzz/memory_assets.h"
#include "game/game.h"
#include "game/room/room_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::MemoryAssets assets(fuzz::smallRoomAssets());
    assets.put("scenes/room1.rules.json", std::string(reinterpret_cast<const char*>(data), size));
    // The ending, where the small room's exit leads: the check holds exits to the scene folder.
    assets.listOnly({"room1.json", "ending1.json"});
    std::ostringstream out, err;
    const bool checked = app::checkScenes(assets, game::gameTypes(), out, err) == 0;
    // An exit to a scene the folder lacks is refused by the check alone: loading leaves it to the exit.
    const bool exitNowhere = !checked && err.str().find("' leads to no scene (scenes/") != std::string::npos;

    std::unique_ptr<app::GameRun> run = app::createGame(assets, engine::makeMemoryPreferences());
    engine::Engine& e = *run->engine;
    e.trace().enabled = true;
    if (!app::bootServices(e)) __builtin_trap();
    const bool loaded = e.loadSceneNow("room1");
    if (checked != loaded && !(exitNowhere && loaded)) __builtin_trap();
    if (loaded)
        if (const game::RoomRules* rules = game::roomRules(e.run()))
            for (const game::TypeRules& t : rules->types)
                for (const auto& [name, method] : t.methods)
                    (void)e.callHandler({t.type, name, std::nullopt, ""}, nullptr, std::nullopt);
    // Calls due within the hour the rules may wait.
    for (int i = 0; i < 4 && loaded; ++i) app::frame(e, 1000);
    (void)e.trace().take("log").dump();
    return 0;
}
