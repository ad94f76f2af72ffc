#pragma once
// The window's text layout over the game's fonts; a test skips when a font is
// missing (scripts/setup.sh installs them).
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/text_layout.h"

namespace testing_support {

inline const std::string kMainFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::vector<std::string> kFallbackFonts = {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                                        "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"};

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TTF_Init(); }
    static void TearDownTestSuite() { TTF_Quit(); }
    void SetUp() override {
        for (const auto& font : kFallbackFonts)
            if (!std::filesystem::exists(font)) GTEST_SKIP() << font << " is missing (scripts/setup.sh installs it)";
        layout = std::make_unique<platform::TextLayout>(kMainFont, kFallbackFonts);
    }
    std::unique_ptr<platform::TextLayout> layout;
};

}  // namespace testing_support
