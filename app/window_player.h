#pragma once
// The game in a window. Builds without a window platform answer nullopt, as
// does a machine on which no window can be opened.
#include <optional>
#include <string>

namespace app {

struct WindowOptions {
    std::string assets;
    std::string script;  // empty: play by hand
    std::string prefsPath;
    int width = 0, height = 0;  // the window in pixels; zero: fitted to the display
    std::string room;  // the room the title starts; "" for the one the scenes name
};

std::optional<int> runWindowPlayer(const WindowOptions& options);

}  // namespace app
