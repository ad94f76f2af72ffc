#pragma once
// The browser module's command line: the native program's headless options,
// parsed without CLI11 (which the module leaves out to stay small).
#include <string>

#include "engine/result.h"

namespace app {

struct WebArgs {
    bool check = false;
    bool quiet = false;
    std::string script;     // empty: play the game in the page's main loop
    std::string prefsKey;   // localStorage entry; empty: scripts in memory, play under "oneroom.prefs"
    std::string assets = "assets";
    double dt = 1.0 / 60;
};

// The options, or why they are refused.
engine::Result<WebArgs> parseWebArgs(int argc, char** argv);

}  // namespace app
