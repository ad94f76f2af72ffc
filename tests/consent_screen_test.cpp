// The consent screen over its real scene data: the country list as written,
// the drop-down it fills, and what confirming, agreeing, refusing and quitting
// store and where they lead.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/printable.h"
#include "platform/disk/disk_assets.h"
#include "game/ads/country_list.h"
#include "game/ads/gdpr_system.h"
#include "game/state/flag_stores.h"
#include "game/state/settings.h"
#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;
using testing_support::GameFixture;

json assetJson(const std::string& path) {
    std::ifstream in(std::string(ONEROOM_ASSET_ROOT) + "/" + path);
    return json::parse(in);
}

int indexOf(std::string_view name) {
    for (size_t i = 0; i < game::kCountries.size(); ++i)
        if (game::kCountries[i].name == name) return static_cast<int>(i);
    return -1;
}

TEST(CountryList, HoldsEveryEntryAsWrittenAndTheAreaSpelledAsInIt) {
    std::set<std::string_view> codes;
    for (const auto& c : game::kCountries) {
        EXPECT_EQ(c.code.size(), 2u) << c.name;
        EXPECT_EQ(c.name.substr(0, 1), " ") << c.code;
        EXPECT_NE(c.name.substr(1, 1), " ") << c.code;
        codes.insert(c.code);
    }
    EXPECT_EQ(codes.size(), 249u);
    struct Entry {
        int index;
        std::string_view code;
        std::string_view name;
    } spots[] = {{0, "AD", " Andorra"},           {14, "AX", " Åland Islands"},
                 {43, "CI", " Côte d'Ivoire"},    {76, "GB", " United Kingdom of Great Britain"},
                 {113, "JP", " Japan"},           {232, "US", " United States of America"},
                 {239, "VI", " Virgin Islands U.S."}, {248, "ZW", " Zimbabwe"}};
    for (const auto& s : spots) {
        EXPECT_EQ(game::kCountries[s.index].code, s.code);
        EXPECT_EQ(game::kCountries[s.index].name, s.name);
    }
    for (std::string_view name : game::kConsentAreaNames) EXPECT_GE(indexOf(name), 0) << name;
}

class ConsentScreen : public ::testing::Test {
protected:
    void SetUp() override {
        game::overrideSettings(world.engine(), assetJson("config/settings.json"));
        world.scene("services", GameFixture::services());
        world.scene("gdpr", assetJson("scenes/gdpr.json")["objects"]);
        world.load("services");
        world.load("gdpr");
    }
    engine::GameObject& object(const std::string& name) { return *world.engine().find(name); }
    game::gdprSystem& screen() { return *world.engine().findFirst<game::gdprSystem>(); }
    void choose(std::string_view country) {
        int index = indexOf(country);
        ASSERT_GE(index, 0) << country;
        world.engine().chooseOption(object("CountryList"), index);
    }
    bool shown(const std::string& name) { return object(name).activeSelf(); }
    bool saved(const char* key) { return world.prefs().hasKey(key); }
    GameFixture world;
};

TEST_F(ConsentScreen, StartsWithEveryCountryAndItsFlagAndAndorraChosen) {
    const auto& d = *object("CountryList").dropdown;
    ASSERT_EQ(d.options.size(), 249u);
    EXPECT_EQ(d.options[113].text, " Japan");
    EXPECT_EQ(d.options[113].picture, "flags/jp");
    EXPECT_EQ(d.value, 0);
    EXPECT_EQ(object("CountryCaption").text->text, " Andorra");
    EXPECT_EQ(object("CountryName").text->text, " Andorra, AD");
    EXPECT_EQ(object("CountryFlag").image->picture, "flags/ad");

    choose(" Japan");
    EXPECT_EQ(object("CountryName").text->text, " Japan, JP");
    EXPECT_EQ(object("CountryFlag").image->picture, "flags/jp");
    EXPECT_EQ(object("CountryCaption").text->text, " Japan");
    EXPECT_EQ(world.take("log"), json::array());
}

TEST_F(ConsentScreen, ACountryWithoutAFlagPictureGetsTheGenericOneAndOneLogLine) {
    const auto folder = std::filesystem::temp_directory_path() / "oneroom-flags-test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "jp.svg") << "<svg/>";
    platform::setFlagFolders(folder.string(), folder.string());
    world.load("gdpr");
    platform::setFlagFolders("/usr/share/iso-flags-svg/country-4x3", "/usr/share/iso-flags-png-320x240");
    std::filesystem::remove_all(folder);

    const auto& d = *object("CountryList").dropdown;
    EXPECT_EQ(d.options[113].picture, "flags/jp");
    EXPECT_EQ(d.options[0].picture, "flags/_generic");
    EXPECT_EQ(object("CountryFlag").image->picture, "flags/_generic");
    json log = world.take("log");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].get<std::string>().find("AD AE AF"), std::string::npos);
}

struct Decision {
    const char* country;
    bool asks;  // inside the consent area: the dialog, nothing saved yet
};

class Confirming : public ConsentScreen, public ::testing::WithParamInterface<Decision> {};

TEST_P(Confirming, InsideTheAreaAsksOutsideItSavesAndLeaves) {
    const Decision c = GetParam();
    choose(c.country);
    screen().Selectbutton();
    EXPECT_TRUE(game::consent(world.engine(), 0));
    EXPECT_FALSE(game::consent(world.engine(), 1));
    EXPECT_EQ(shown("ConsentDialog"), c.asks);
    EXPECT_EQ(shown("LeavingCover"), !c.asks);
    world.frames(1);
    if (c.asks) {
        EXPECT_FALSE(saved("gd000"));
        EXPECT_EQ(world.take("fades"), json::array());
    } else {
        EXPECT_EQ(world.prefs().getInt("gd000", -1), 1);
        EXPECT_EQ(world.prefs().getInt("gd001", -1), 0);
        EXPECT_EQ(world.take("fades"), json({{{"scene", "title"}, {"interval", 3}}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Countries, Confirming,
                         ::testing::Values(Decision{" Japan", false}, Decision{" Germany", true},
                                           Decision{" United Kingdom of Great Britain", true},
                                           Decision{" Iceland", true}, Decision{" Luxembourg", true},
                                           Decision{" Switzerland", false}, Decision{" Monaco", false},
                                           Decision{" San Marino", false}, Decision{" Andorra", false}),
                         [](const ::testing::TestParamInfo<Decision>& c) {
                             std::string name;
                             for (char ch : std::string(c.param.country))
                                 if (std::isalpha(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

TEST_F(ConsentScreen, OnlyTheExactTextCountsAsInsideTheArea) {
    for (const char* text : {"Germany", " germany", " Germany ", "  Germany"}) {
        object("CountryCaption").setText(text);
        screen().Selectbutton();
        EXPECT_FALSE(shown("ConsentDialog")) << '"' << text << '"';
    }
}

TEST_F(ConsentScreen, RefusingAsksToQuitAndGoingBackStillLetsThePlayerAgree) {
    choose(" Germany");
    screen().Selectbutton();
    screen().NoButton();
    EXPECT_TRUE(shown("QuitPanel"));
    screen().AppNo();
    EXPECT_FALSE(shown("QuitPanel"));
    EXPECT_TRUE(shown("ConsentDialog"));

    screen().YesButton();
    world.frames(1);
    EXPECT_TRUE(shown("LeavingCover"));
    EXPECT_EQ(world.prefs().getInt("gd000", -1), 1);
    EXPECT_EQ(world.prefs().getInt("gd001", -1), 1);
    EXPECT_EQ(world.take("fades"), json({{{"scene", "title"}, {"interval", 3}}}));
}

TEST_F(ConsentScreen, QuittingFromTheDialogSavesNothing) {
    choose(" France");
    screen().Selectbutton();
    screen().NoButton();
    screen().AppYes();
    world.frames(1);
    EXPECT_TRUE(world.engine().quitRequested());
    EXPECT_FALSE(saved("gd000"));
    EXPECT_FALSE(saved("gd001"));
}

TEST_F(ConsentScreen, ThePrivacyPolicyFollowsTheDeviceLanguage) {
    const json links = assetJson("config/settings.json")["links"];
    for (const auto& [language, key] : {std::pair{"Japanese", "privacyPolicyJapanese"},
                                        std::pair{"English", "privacyPolicyEnglish"},
                                        std::pair{"Korean", "privacyPolicyEnglish"}}) {
        world.setDevice([&](engine::DeviceInfo& d) { d.language = language; });
        screen().PrivacyPolicyPUSH();
        EXPECT_EQ(world.take("links"), json::array({links[key]})) << language;
    }
}

// A link leaves the game only as a web page: anything else in the settings is one log line.
TEST_F(ConsentScreen, ThePrivacyPolicyOpensOnlyAsAWebPage) {
    const struct {
        std::string url;
        bool opened;
    } cases[] = {
        {"https://oneroom.example/privacy/en/", true},
        {"HTTP://oneroom.example/p?q=1#top", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"--version", false},
        {"https://oneroom.example/\x1b[2J\nrm", false},
        {"https://oneroom.example/a b", false},
        {"https:///nohost", false},
        {"https://oneroom.example/" + std::string(3000, 'a'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 60));
        json settings = assetJson("config/settings.json");
        settings["links"]["privacyPolicyEnglish"] = c.url;
        game::overrideSettings(world.engine(), settings);
        world.setDevice([](engine::DeviceInfo& d) { d.language = "English"; });
        world.take("log");
        screen().PrivacyPolicyPUSH();
        EXPECT_EQ(world.take("links"), c.opened ? json::array({c.url}) : json::array());
        const json log = world.take("log");
        ASSERT_EQ(log.size(), c.opened ? 0u : 1u) << log.dump();
        if (!c.opened) {
            EXPECT_EQ(log[0].get<std::string>().rfind("link '", 0), 0u) << log[0];
            EXPECT_LE(log[0].get<std::string>().size(), engine::kLineBytes);
        }
    }
}

}  // namespace
