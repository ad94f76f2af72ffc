#pragma once
// Switches the text on its object to Japanese or Korean with the device
// language; every other language keeps the authored text. A font size of 0
// keeps the authored size.
#include <string>

#include "engine/component.h"

namespace game {

class TextLocalizer : public engine::Component {
public:
    std::string JapaneseText;
    int JapaneseFontSize = 0;
    std::string koreanText;
    int koreanFontSize = 0;

    void start() override;
};

}  // namespace game
