// The game in an SDL window: played by hand, or driven by the scripted player
// at its fixed frame time with every frame presented.
#include "app/window_player.h"

#ifdef ONEROOM_HAVE_SDL
#include <cstdlib>
#include <iostream>

#include "app/script_player.h"
#include "engine/engine.h"
#include "game/game.h"
#include "platform/sdl/frame_loop.h"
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

int runScript(engine::Engine& engine, platform::SdlPlatform& window, const std::string& script) {
    window.onWindowClosed([] { ScriptPlayer::fail("stopped: the window was closed", 1); });
    return runScriptFile(engine, script);
}

}  // namespace

std::optional<int> runWindowPlayer(const WindowOptions& options) {
    if (!displayPossible()) return std::nullopt;
    std::string why;
    auto window = platform::SdlPlatform::open({options.assets, !options.script.empty()}, why);
    if (!window) {
        std::cerr << "no window: " << why << '\n';
        return std::nullopt;
    }
    window->measure(platform::FrameStats::fromEnvironment());
    // No file given: kept in memory, as for headless scripts.
    auto prefs = options.prefsPath.empty()
                     ? engine::makeMemoryPreferences()
                     : engine::makeSqlitePreferences(options.prefsPath, [&](const std::string& line) { window->logLine(line); });
    engine::Engine engine(game::gameTypes(), *window, *prefs, {options.assets});
    if (!options.script.empty()) return runScript(engine, *window, options.script);

    if (!engine.loadSceneNow("splash")) return 1;
    platform::FrameLoop loop(engine, *window);
    platform::runLoop(loop);
    return 0;
}

}  // namespace app
#endif
