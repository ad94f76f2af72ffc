#pragma once
// The game in a page: booted on the page's platform and run by the page's
// own frames (emscripten_set_main_loop), its save in localStorage under prefsKey.
#include <string>

namespace app {

// Never returns while the game runs; 1 when its first scene cannot be loaded.
int runPage(const std::string& assets, const std::string& prefsKey);

}  // namespace app
