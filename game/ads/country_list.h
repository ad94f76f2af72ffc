#pragma once
// The consent screen's countries: every ISO 3166-1 alpha-2 code with its
// English name, and the names for which the consent question is asked. Names
// keep their one leading blank; comparisons are exact.
#include <array>
#include <string_view>

namespace game {

struct Country {
    std::string_view code;  // upper-case alpha-2, e.g. "JP"
    std::string_view name;  // with its leading blank, e.g. " Japan"
};

constexpr size_t kCountryCount = 249;
constexpr size_t kConsentAreaCount = 31;

extern const std::array<Country, kCountryCount> kCountries;
extern const std::array<std::string_view, kConsentAreaCount> kConsentAreaNames;

// True when countryName equals one of kConsentAreaNames exactly.
bool inConsentArea(std::string_view countryName);

}  // namespace game
