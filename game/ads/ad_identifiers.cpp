#include "game/ads/ad_identifiers.h"

#include <set>

#include "engine/engine.h"
#include "game/state/settings.h"

namespace game {
namespace {

bool allOf(std::string_view s, bool (*accept)(char)) {
    for (char c : s)
        if (!accept(c)) return false;
    return true;
}
bool digit(char c) { return c >= '0' && c <= '9'; }
bool hexDigit(char c) { return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Each wrong value is told once a run, however many scenes ask for it.
struct Told {
    std::set<std::string> values;
};

void tellOnce(engine::Engine& run, bool good, const std::string& value, const std::string& where, const char* form) {
    if (good || !run.run().get<Told>().values.insert(where + "=" + value).second) return;
    run.logError(where + ": '" + value + "' is not " + form);
}

}  // namespace

bool isAdUnitForm(std::string_view id) {
    constexpr std::string_view prefix = "ca-app-pub-";
    return id.size() == 38 && id.substr(0, prefix.size()) == prefix && allOf(id.substr(11, 16), digit) &&
           id[27] == '/' && allOf(id.substr(28), digit);
}

bool isVideoIdForm(std::string_view id) {
    return id.size() == 33 && id[0] >= 'a' && id[0] <= 'z' && allOf(id.substr(1), hexDigit);
}

void checkAdUnit(engine::Engine& run, const std::string& unit, const std::string& where) {
    tellOnce(run, isAdUnitForm(unit), unit, where, "an ad unit (ca-app-pub-<16 digits>/<10 digits>)");
}

AdIdentifiers adIdentifiers(engine::Engine& run) {
    AdIdentifiers ids{settingText(run, "ads/interstitialOpening"), settingText(run, "ads/interstitialReturn"),
                      settingText(run, "ads/videoMediaId"), settingText(run, "ads/videoZoneId")};
    // A missing setting has been told already; only present values are checked here.
    const char* videoForm = "a video identifier (a lower-case letter and 32 hexadecimal digits)";
    const struct {
        const std::string& value;
        const char* where;
        bool video;
    } checks[] = {{ids.interstitialOpening, "setting 'ads/interstitialOpening'", false},
                  {ids.interstitialReturn, "setting 'ads/interstitialReturn'", false},
                  {ids.videoMediaId, "setting 'ads/videoMediaId'", true},
                  {ids.videoZoneId, "setting 'ads/videoZoneId'", true}};
    for (const auto& c : checks) {
        if (c.value.empty()) continue;
        if (c.video) {
            tellOnce(run, isVideoIdForm(c.value), c.value, c.where, videoForm);
        } else {
            checkAdUnit(run, c.value, c.where);
        }
    }
    return ids;
}

}  // namespace game
