#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/type_registry.h"

namespace app {

// Reads every scene file of the platform's assets (files naming a scene;
// fragments are read through the scenes that include them), and every picture
// they name: a missing one, or one still a placeholder, is a fault. Returns 0,
// or 1 at the first fault. Each of required (the scenes the game loads by
// name) must be among them.
int checkScenes(engine::Platform& platform, const engine::TypeRegistry& types, std::ostream& out, std::ostream& err,
                const std::vector<std::string>& required = {});

}  // namespace app
