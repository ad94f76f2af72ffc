// The browser module's entry: the headless scripted player and scene check as
// the native program has them, and, without a script, the game in the page's
// main loop. The platform is the headless one until the JS layer draws.
#include <emscripten/emscripten.h>

#include <iostream>
#include <memory>

#include "app/game_loop.h"
#include "app/scene_check.h"
#include "app/script_player.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "platform/web/web_args.h"
#include "platform/web/web_preferences.h"

namespace {

// emscripten_set_main_loop unwinds the stack of its caller, so everything the
// loop uses lives here, on the heap, for the life of the page.
struct PageRun {
    std::unique_ptr<platform::HeadlessPlatform> platform;
    std::unique_ptr<app::GameRun> run;
    double dt = 1.0 / 60;
};
PageRun* page = nullptr;

void pageFrame() {
    if (!app::frame(*page->run->engine, page->dt)) emscripten_cancel_main_loop();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto args = platform::parseWebArgs(argc, argv, error);
    if (!args) {
        std::cerr << "oneroom: " << error << "\n";
        return 2;
    }

    if (args->check) {
        platform::HeadlessPlatform files({args->assets, args->quiet});
        return app::checkScenes(files, game::gameTypes(), std::cout, std::cerr);
    }

    page = new PageRun;
    page->platform = std::make_unique<platform::HeadlessPlatform>(platform::HeadlessOptions{args->assets, args->quiet});
    platform::HeadlessPlatform& plat = *page->platform;
    auto log = [&plat](const std::string& line) { plat.logLine(line); };
    // Scripts never touch the player's save unless given a key, as natively.
    std::unique_ptr<engine::Preferences> prefs =
        !args->prefsKey.empty() ? platform::makeWebPreferences(args->prefsKey, log)
        : !args->script.empty() ? engine::makeMemoryPreferences()
                                : platform::makeWebPreferences("oneroom.prefs", log);
    page->run = app::createGame(plat, std::move(prefs));
    page->dt = args->dt;
    engine::Engine& engine = *page->run->engine;
    engine.setDeltaTime(args->dt);
    if (!args->script.empty()) return app::runScriptFile(engine, args->script);

    if (!app::boot(engine)) return 1;
    // Never returns: the page's frames run pageFrame from here on.
    emscripten_set_main_loop(pageFrame, 0, true);
    return 0;
}
