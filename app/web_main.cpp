// The test module's entry (Node): the headless scripted player and scene check
// as the native program has them, and, without a script, the game as the page runs it.
#include <emscripten/emscripten.h>

#include <iostream>

#include "app/game_loop.h"  // createGame
#include "app/scene_check.h"
#include "app/script_player.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "app/web_args.h"
#include "app/web_page.h"
#include "platform/web/web_preferences.h"

namespace {

int runScript(const app::WebArgs& args) {
    platform::HeadlessPlatform plat({args.assets, args.quiet});
    auto log = [&plat](const std::string& line) { plat.logLine(line); };
    // Scripts never touch the player's save unless given a key, as natively.
    auto run = app::createGame(plat, args.prefsKey.empty() ? engine::makeMemoryPreferences()
                                                           : platform::makeWebPreferences(args.prefsKey, log));
    run->engine->setDeltaTime(args.dt);
    return app::runScriptFile(*run->engine, args.script);
}

}  // namespace

int main(int argc, char** argv) {
    const engine::Result<app::WebArgs> args = app::parseWebArgs(argc, argv);
    if (!args) {
        std::cerr << "oneroom: " << args.error() << "\n";
        return 2;
    }

    if (args->check) {
        platform::HeadlessPlatform files({args->assets, args->quiet});
        return app::checkScenes(files, game::gameTypes(), std::cout, std::cerr);
    }

    if (!args->script.empty()) return runScript(*args);

    return app::runPage(args->assets, args->prefsKey.empty() ? "oneroom.prefs" : args->prefsKey);
}
