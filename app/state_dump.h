#pragma once
// The game's state as the scripted player's dump prints it (its watches
// aside): what a test reads of a running game, natively or in a page.
#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace app {

// take: empty the since-last-dump channels (sounds, links, fades, loads, ads, log).
nlohmann::json stateDump(engine::Engine& e, bool take);

}  // namespace app
