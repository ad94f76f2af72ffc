// Stand-in until a window platform is built in.
#include "app/window_player.h"

#ifndef ONEROOM_HAVE_SDL
namespace app {
std::optional<int> runWindowPlayer(const WindowOptions&) { return std::nullopt; }
}  // namespace app
#endif
