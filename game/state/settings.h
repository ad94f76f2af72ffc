#pragma once
// The game's few configuration values (external addresses, advert
// identifiers), read once a run from the asset config/settings.json through the platform.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace game {

// The value at a '/'-separated path such as "links/privacyPolicyEnglish".
// A missing or mistyped value logs one line and yields the fallback.
std::string settingText(engine::Engine& run, const std::string& path, const std::string& fallback = "");
double settingNumber(engine::Engine& run, const std::string& path, double fallback);
bool settingFlag(engine::Engine& run, const std::string& path, bool fallback);

// Replaces the run's loaded settings (tests; a platform with its own configuration).
void overrideSettings(engine::Engine& run, nlohmann::json values);
// Forgets the run's loaded settings: the next read takes the file again.
void reloadSettings(engine::Engine& run);

}  // namespace game
