// The game in an SDL window: played by hand, or driven by the scripted player
// at its fixed frame time with every frame presented.
#include "app/window_player.h"

#ifdef ONEROOM_HAVE_SDL
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "app/game_loop.h"
#include "app/script_player.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sqlite/sqlite_preferences.h"

namespace app {

namespace {

// Asking SDL without a display costs a slow probe of every video driver.
bool displayPossible() {
#if defined(__linux__) && !defined(__ANDROID__)
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
#else
    return true;
#endif
}

// Everything a window run holds, on the heap: a browser's main loop calls
// windowFrame after the function that started it has returned.
struct WindowRun {
    std::unique_ptr<platform::SdlPlatform> window;
    std::unique_ptr<GameRun> game;
    std::optional<platform::FramePacer> pacer;
};

// One frame of play in the window; false once the app has quit.
bool windowFrame(WindowRun& run) {
    engine::Engine& engine = *run.game->engine;
    std::optional<double> dt = run.pacer->begin();
    if (!dt) return !engine.quitRequested();
    bool goOn = frame(engine, *dt);
    run.pacer->end();
    return goOn;
}

int runScript(WindowRun& run, const std::string& script, const std::string& room) {
    run.window->onWindowClosed([] { ScriptPlayer::fail("stopped: the window was closed", 1); });
    return runScriptFile(*run.game->engine, script, false, room);
}

}  // namespace

std::optional<int> runWindowPlayer(const WindowOptions& options) {
    if (!displayPossible()) return std::nullopt;
    auto opened = platform::SdlPlatform::open({options.assets, !options.script.empty(), options.width, options.height});
    if (!opened) {
        std::cerr << "no window: " << opened.error() << '\n';
        return std::nullopt;
    }
    auto run = std::make_unique<WindowRun>();
    run->window = *std::move(opened);
    platform::SdlPlatform& window = *run->window;
    window.measure(platform::FrameStats::fromEnvironment());
    // No file given: kept in memory, as for headless scripts.
    auto prefs = options.prefsPath.empty()
                     ? engine::makeMemoryPreferences()
                     : platform::makeSqlitePreferences(options.prefsPath, [w = &window](const std::string& line) { w->logLine(line); });
    run->game = createGame(window, std::move(prefs));
    if (!options.script.empty()) return runScript(*run, options.script, options.room);

    if (!boot(*run->game->engine, options.room)) return 1;
    run->pacer.emplace(window);
    while (windowFrame(*run)) {
    }
    return 0;
}

}  // namespace app
#endif
