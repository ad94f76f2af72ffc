// The browser module's entry: the headless scripted player and scene check as
// the native program has them, and, without a script, the game in the page's
// main loop on the page's platform (the JS layer draws, sounds and reports input).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/game_loop.h"
#include "app/scene_check.h"
#include "app/script_player.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "platform/web/web_args.h"
#include "platform/web/web_exports.h"
#include "platform/web/web_platform.h"
#include "platform/web/web_preferences.h"

namespace {

// emscripten_set_main_loop unwinds the stack of its caller, so everything the
// loop uses lives here, on the heap, for the life of the page.
struct PageRun {
    std::unique_ptr<platform::WebPlatform> platform;
    std::unique_ptr<app::GameRun> run;
    double last = 0;  // ms, the page's clock at the last frame
};
PageRun* page = nullptr;

// A frame as long as the time since the last one, within reason: a tab
// that was in the background comes back one short frame later, not minutes on.
constexpr double kLongestFrame = 0.1;

void pageFrame() {
    const double now = emscripten_get_now();
    const double dt = std::min(kLongestFrame, std::max(0.0, (now - page->last) / 1000));
    page->last = now;
    const bool going = app::frame(*page->run->engine, dt);
    platform::noteFrameTime(emscripten_get_now() - now);
    if (!going) {
        platform::exposeToPage(nullptr, nullptr);
        emscripten_cancel_main_loop();
    }
}

int runScript(const platform::WebArgs& args) {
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

    if (!args->script.empty()) return runScript(*args);

    page = new PageRun;
    page->platform = std::make_unique<platform::WebPlatform>(args->assets);
    platform::WebPlatform& plat = *page->platform;
    auto log = [&plat](const std::string& line) { plat.logLine(line); };
    page->run = app::createGame(plat, platform::makeWebPreferences(args->prefsKey.empty() ? "oneroom.prefs" : args->prefsKey, log));
    engine::Engine& engine = *page->run->engine;
    if (!app::boot(engine)) {
        plat.fail(plat.lastLogLine().empty() ? "the first scene cannot be loaded" : plat.lastLogLine());
        return 1;
    }
    platform::exposeToPage(&plat, &engine);
    page->last = emscripten_get_now();
    // Never returns: the page's frames run pageFrame from here on.
    emscripten_set_main_loop(pageFrame, 0, true);
    return 0;
}
