#pragma once
#include <iosfwd>
#include <string>

#include "engine/type_registry.h"

namespace app {

// Reads every scene file in folder (files naming a scene; fragments are read
// through the scenes that include them). Returns 0, or 1 at the first fault.
int checkScenes(const std::string& folder, const engine::TypeRegistry& types, std::ostream& out, std::ostream& err);

}  // namespace app
