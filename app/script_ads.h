#pragma once
// The scripted player's commands for the simulated advertising SDK.
namespace app {

class ScriptPlayer;

// ads fill on|off, ads delay S, ads close.
void addAdCommands(ScriptPlayer& player);

}  // namespace app
