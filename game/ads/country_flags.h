#pragma once
// Flag pictures by ISO 3166-1 alpha-2 code, from the system's flag set. A code
// without a picture gets a neutral flag, so a missing file never breaks a screen.
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace game {

inline constexpr const char* kGenericFlagPicture = "flags/_generic";

// The picture name for code ("JP" -> "flags/jp"), or kGenericFlagPicture when
// the flag set has none; *missing (when given) collects such codes.
std::string flagPicture(engine::Engine& run, std::string_view code, std::vector<std::string>* missing = nullptr);

// The pictures for codes in order; one log line names every code without a picture.
std::vector<std::string> flagPictures(engine::Engine& run, const std::vector<std::string_view>& codes);

}  // namespace game
