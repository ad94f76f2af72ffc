#pragma once
// The consent screen's country drop-down: fills it with every country and its
// flag, and shows the chosen country's flag and label.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

class Example : public engine::Component {
public:
    engine::GameObject* Flag = nullptr;         // image
    engine::GameObject* CountryName = nullptr;  // text
    engine::GameObject* CountryList = nullptr;  // drop-down

    void start() override;
    void OnCountriesListChange(int flagIndex);

private:
    std::vector<std::string> flagPictures_;  // by option index
};

}  // namespace game
