// The forms of the advertising identifiers, and one log line per wrong value.
#include <gtest/gtest.h>

#include <fstream>

#include "game/ads/ad_identifiers.h"
#include "game/state/settings.h"
#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;

TEST(AdIdentifierForms, AdUnitsAndVideoIdsAreCheckedCharacterByCharacter) {
    struct Case {
        const char* id;
        bool adUnit, videoId;
    } cases[] = {
        {"ca-app-pub-3940256099942544/1033173712", true, false},
        {"ca-app-pub-3940256099942544/103317371", false, false},    // 9-digit unit
        {"ca-app-pub-394025609994254x/1033173712", false, false},   // letter in the publisher
        {"ca-app-pub-3940256099942544-1033173712", false, false},   // no slash
        {"ca-app-pob-3940256099942544/1033173712", false, false},   // wrong prefix
        {"a0123456789abcdef0123456789abcdef", false, true},
        {"z0123456789ABCDEF0123456789abcdef", false, true},
        {"A0123456789abcdef0123456789abcdef", false, false},        // upper-case first letter
        {"a0123456789abcdef0123456789abcdeg", false, false},        // not hexadecimal
        {"a0123456789abcdef0123456789abcde", false, false},         // 32 characters
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::isAdUnitForm(c.id), c.adUnit) << c.id;
        EXPECT_EQ(game::isVideoIdForm(c.id), c.videoId) << c.id;
    }
}

TEST(AdIdentifierForms, AWrongSettingIsToldOnceAndStillUsed) {
    testing_support::GameFixture world;
    world.engine();
    std::ifstream in(std::string(ONEROOM_ASSET_ROOT) + "/config/settings.json");
    const json real = json::parse(in);
    json bad = real;
    bad["ads"]["interstitialReturn"] = "ca-app-pub-1234/5678";
    game::overrideSettings(world.engine(), bad);

    EXPECT_EQ(game::adIdentifiers(world.engine()).interstitialReturn, "ca-app-pub-1234/5678");
    game::adIdentifiers(world.engine());
    json log = world.take("log");
    game::overrideSettings(world.engine(), real);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].get<std::string>().find("ads/interstitialReturn"), std::string::npos);

    game::adIdentifiers(world.engine());  // the shipped values are all of the right form
    EXPECT_EQ(world.take("log"), json::array());
}

}  // namespace
