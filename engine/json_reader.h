#pragma once
// The one way outside JSON (scene files, level data, settings, a script's
// expected values) is read: never an exception, never unbounded recursion.
// Beyond what JSON itself refuses it refuses nesting deeper than
// kJsonDepthLimit (code that walks values recurses) and a key given twice in
// one object (the parser would keep the last silently, so one of them would
// be ignored without a word). Errors are one printable line.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/result.h"

namespace engine {

// Scene data nests about a dozen levels; a hundred would still be a mistake.
inline constexpr int kJsonDepthLimit = 64;

Result<nlohmann::json> readJson(std::string_view text);

}  // namespace engine
