#pragma once
// How the app starts and runs its frames, the same for every player: the
// headless scripted player, the window, and the browser's main loop. The
// browser calls frame from its own callback after the starting function has
// returned, so a run lives on the heap (GameRun), never on a caller's stack.
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/state/flag_stores.h"

namespace app {

// The app's first scene; it holds the long-lived services.
inline constexpr const char* kFirstScene = "splash";
// The long-lived services alone, for runs that start in another scene.
inline constexpr const char* kServicesScene = "services";

// One run of the game: its preferences store and the engine with the game's
// types, on the platform the caller keeps alive for as long as the run.
struct GameRun {
    std::unique_ptr<engine::Preferences> prefs;
    std::unique_ptr<engine::Engine> engine;
};

// "" when room names a room of the asset folder (a scene with its rules beside
// it), else the line that says why not.
std::string roomFault(engine::Platform& platform, const std::string& room);

// Every scene the game loads by name (the first scene, the services, those the fade service is given).
std::vector<std::string> scenesTheGameLoads();

// Creates the engine of the game on platform; nothing is loaded yet.
std::unique_ptr<GameRun> createGame(engine::Platform& platform, std::unique_ptr<engine::Preferences> prefs);

// Starts as the app starts: the first scene with the long-lived services,
// which play room (the title's start leads to it, its saves are its own; ""
// for the room their scene names, room1 unless it names another).
// False, with the reason in the engine's log, when it cannot be loaded.
bool boot(engine::Engine& engine, const std::string& room = "");
// Creates the long-lived services unless they live already (a run that starts elsewhere).
bool bootServices(engine::Engine& engine, const std::string& room = "");

// One frame of dt seconds; false once the app has asked to quit.
bool frame(engine::Engine& engine, double dt);

}  // namespace app
