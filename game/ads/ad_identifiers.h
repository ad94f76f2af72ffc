#pragma once
// The advertising identifiers the code holds: the two interstitial ad units and
// the first video network's media and zone, from the settings file. Wrong forms
// are told once a run in the log; the advert is still requested, as the SDK decides.
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace game {

struct AdIdentifiers {
    std::string interstitialOpening;  // AdmobOP
    std::string interstitialReturn;   // AdmobBG
    std::string videoMediaId;
    std::string videoZoneId;
};

AdIdentifiers adIdentifiers(engine::Engine& run);

// "ca-app-pub-" + 16 digits + "/" + 10 digits: 38 characters.
bool isAdUnitForm(std::string_view id);
// One lower-case letter and 32 hexadecimal digits: 33 characters.
bool isVideoIdForm(std::string_view id);

// Logs one line, the first time a given value is seen, when unit is not of the ad-unit form.
void checkAdUnit(engine::Engine& run, const std::string& unit, const std::string& where);

}  // namespace game
