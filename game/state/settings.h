#pragma once
// The game's few configuration values (external addresses, advert
// identifiers), read once from the asset config/settings.json through the platform.
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// The value at a '/'-separated path such as "links/privacyPolicyEnglish".
// A missing or mistyped value logs one line and yields the fallback.
std::string settingText(const std::string& path, const std::string& fallback = "");
double settingNumber(const std::string& path, double fallback);
bool settingFlag(const std::string& path, bool fallback);

// Replaces the loaded settings (tests; a platform with its own configuration).
void overrideSettings(nlohmann::json values);
// Forgets the loaded settings: the next read takes the file again.
void reloadSettings();

}  // namespace game
