#include "game/ads/country_picker.h"

#include <algorithm>

#include "game/ads/country_flags.h"
#include "game/ads/country_list.h"

namespace game {

void Example::start() {
    if (!CountryList || !CountryList->dropdown) {
        engine().logError("Example on '" + gameObject().name() +
                          "': CountryList names no drop-down; no country can be chosen");
        return;
    }
    std::vector<std::string_view> codes;
    for (const Country& c : kCountries) codes.push_back(c.code);
    flagPictures_ = flagPictures(engine(), codes);
    std::vector<engine::DropdownOption> options;
    options.reserve(kCountries.size());
    for (size_t i = 0; i < kCountries.size(); ++i)
        options.push_back({std::string(kCountries[i].name), flagPictures_[i]});

    CountryList->edit<engine::Dropdown>([&](engine::Dropdown& list) {
        engine::HandlerBinding onChange{"Example", "OnCountriesListChange", std::nullopt, gameObject().name()};
        auto same = [&](const engine::HandlerBinding& b) {
            return b.type == onChange.type && b.method == onChange.method && b.target == onChange.target;
        };
        if (std::none_of(list.onValueChanged.begin(), list.onValueChanged.end(), same))
            list.onValueChanged.push_back(onChange);
        list.options = std::move(options);
        // Adding options shows the first one, as a drop-down does: its caption is what the confirm reads.
        list.value = 0;
    });
    const engine::Dropdown& list = *CountryList->dropdown;
    if (!list.caption.empty())
        if (engine::GameObject* caption = engine().find(list.caption)) caption->setText(list.options[0].text);

    OnCountriesListChange(0);
}

void Example::OnCountriesListChange(int flagIndex) {
    if (flagIndex < 0 || flagIndex >= static_cast<int>(kCountries.size())) return;
    const Country& c = kCountries[flagIndex];
    if (Flag) Flag->setPicture(flagPictures_.empty() ? flagPicture(engine(), c.code) : flagPictures_[flagIndex]);
    if (CountryName) CountryName->setText(std::string(c.name) + ", " + std::string(c.code));
}

}  // namespace game
