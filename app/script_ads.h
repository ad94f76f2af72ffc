#pragma once
// The scripted player's commands for the simulated advertising SDK.
namespace engine {
class Engine;
}

namespace app {

class ScriptPlayer;

// ads fill on|off, ads delay S, ads close: on the SDK the engine's platform provides.
void addAdCommands(ScriptPlayer& player, engine::Engine& engine);

}  // namespace app
