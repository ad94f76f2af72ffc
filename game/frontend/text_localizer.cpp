#include "game/frontend/text_localizer.h"

#include "engine/engine.h"

namespace game {
namespace {

void apply(engine::Text& text, const std::string& translation, int fontSize) {
    // A translation the scene left out keeps the authored text rather than blanking it.
    if (!translation.empty()) text.text = translation;
    if (fontSize != 0) text.fontSize = fontSize;
}

}  // namespace

void TextLocalizer::start() {
    const std::string& language = engine().device().language;
    if (language == "Korean") gameObject().edit<engine::Text>([&](engine::Text& t) { apply(t, koreanText, koreanFontSize); });
    if (language == "Japanese")
        gameObject().edit<engine::Text>([&](engine::Text& t) { apply(t, JapaneseText, JapaneseFontSize); });
}

}  // namespace game
