// oneroom: the game's one program. Without options it plays the game; the
// scripted player, the scene checker and the headless mode are options.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/command_line.h"
#include "app/game_loop.h"
#include "app/scene_check.h"
#include "app/script_player.h"
#include "app/window_player.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "platform/sqlite/sqlite_preferences.h"

namespace {

#ifndef ONEROOM_ASSET_ROOT
#define ONEROOM_ASSET_ROOT "assets"
#endif

std::string defaultPrefsPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base = data && *data ? data : (home && *home ? std::filesystem::path(home) / ".local/share" : ".");
    return (base / "oneroom" / "prefs.db").string();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"oneroom: a single-room escape game"};
    bool headless = false, check = false, quiet = false, narrate = false, json = false;
    std::string script, prefsPath, assets = ONEROOM_ASSET_ROOT, room;
    double dt = 1.0 / 60;
    std::vector<int> window;
    cli.add_flag("--headless", headless, "Run without a window (fixed frame time, no drawing, no sound)");
    cli.add_option("--script", script, "Run the scripted player on FILE ('-' reads standard input)");
    cli.add_option("--prefs", prefsPath, "Preferences database (default: on disk in the user's data folder; "
                                         "headless scripts keep them in memory unless given)");
    cli.add_flag("--check", check, "Check every scene file and exit");
    cli.add_option("--room", room, "The room the title starts and whose progress is saved (default: room1)")
        ->check([](const std::string& name) { return name.empty() ? "a room's name" : ""; });
    cli.add_option("--assets", assets, "Asset folder")->check(CLI::ExistingDirectory);
    cli.add_option("--window", window, "The window's width and height in pixels (a phone on its side: 844 390)")
        ->expected(2)
        ->check(CLI::Range(100, 8192));
    cli.add_option("--dt", dt, "Frame time in seconds for the headless player")->check(CLI::Range(1e-4, 10.0));
    cli.add_flag("--quiet", quiet, "Keep error lines off standard error (dumps still carry them)");
    cli.add_flag("--narrate", narrate, "Tell a headless script's run in plain lines instead of printing dumps");
    cli.add_flag("--json", json, "The headless demo prints its dumps as JSON instead of telling what happens");
    if (std::optional<int> code = app::parseCommandLine(cli, argc, argv)) return *code;

    if (check) {
        platform::HeadlessPlatform files({assets, quiet});
        return app::checkScenes(files, game::gameTypes(), std::cout, std::cerr, app::scenesTheGameLoads());
    }

    {
        platform::HeadlessPlatform files({assets, quiet});
        if (const std::string why = room.empty() ? "" : app::roomFault(files, room); !why.empty()) {
            std::cerr << why << '\n';
            return 2;
        }
    }

    // Headless without a script would run the game forever, unseen, on the player's own save.
    if (headless && script.empty()) {
        std::cerr << "usage: oneroom --headless --script FILE ('-' reads standard input); "
                     "without --headless the game plays in a window\n";
        return 2;
    }

    bool demo = false;
    if (!headless) {
        // Scripts never touch the player's save unless told to: an empty path keeps them in memory.
        const std::string windowPrefs = !prefsPath.empty() ? prefsPath : script.empty() ? defaultPrefsPath() : "";
        if (auto result = app::runWindowPlayer(
                {assets, script, windowPrefs, window.empty() ? 0 : window[0], window.empty() ? 0 : window[1], room}))
            return *result;
        std::cerr << "no window could be opened; playing the headless demo instead\n";
        if (script.empty()) {
            demo = true;
            script = assets + "/demo.script";
            // A newcomer without a display reads what happens; --json keeps the machine's form.
            narrate = !json;
            if (narrate) std::cout << "The headless demo, line by line (--json prints the state as JSON instead):\n";
        }
    }

    // Here a script always runs: its preferences stay in memory unless a file is named.
    platform::HeadlessPlatform platform({assets, quiet});
    auto log = [&](const std::string& line) { platform.logLine(line); };
    std::unique_ptr<engine::Preferences> prefs =
        prefsPath.empty() ? engine::makeMemoryPreferences() : platform::makeSqlitePreferences(prefsPath, log);
    std::unique_ptr<app::GameRun> run = app::createGame(platform, std::move(prefs));
    engine::Engine& engine = *run->engine;
    engine.setDeltaTime(dt);
    const int result = app::runScriptFile(engine, script, narrate, room);
    if (demo && narrate && result == 0)
        std::cout << "That was the demo. To play for real, run " << argv[0] << " on a desktop with a display.\n";
    return result;
}
