#include <gtest/gtest.h>

#include <cmath>

#include "game/state/flag_stores.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;
using testing_support::GameFixture;

class ScreenBehaviours : public ::testing::Test {
protected:
    void SetUp() override {
        world.scene("services", GameFixture::services());
        world.load("services");
    }
    void show(json objects) {
        world.scene("screen", std::move(objects));
        world.load("screen");
    }
    engine::GameObject& object(const std::string& name) { return *world.engine().find(name); }
    GameFixture world;
};

// ---------------------------------------------------------------- load_icon

struct Spin {
    double dt, seconds;
    float degrees;
};

class LoadingIconSpin : public ScreenBehaviours, public ::testing::WithParamInterface<Spin> {};

TEST_P(LoadingIconSpin, TurnsEightyDegreesASecondWhateverTheFrameRate) {
    const Spin spin = GetParam();
    show(json::array({{{"name", "Icon"}, {"image", json::object()}, {"components", {{{"type", "load_icon"}}}}}}));
    world.engine().setDeltaTime(spin.dt);
    world.frames(static_cast<int>(std::lround(spin.seconds / spin.dt)));
    EXPECT_NEAR(object("Icon").rotation, spin.degrees, 0.01);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LoadingIconSpin,
                         ::testing::Values(Spin{1.0 / 60, 1, 80}, Spin{1.0 / 30, 1, 80}, Spin{0.25, 1, 80},
                                           Spin{1.0 / 60, 4.5, 360}, Spin{0.1, 4.5, 360}));

// ---------------------------------------------------------------- nowload

json coverScene(bool coverInsideDoomedParent) {
    json cover = {{"name", "NowLoading"}, {"size", {1080, 1920}}, {"image", json::object()}};
    json objects = json::array();
    if (coverInsideDoomedParent) {
        objects.push_back({{"name", "Doomed"}, {"children", {cover}}});
    } else {
        objects.push_back(cover);
    }
    objects.push_back({{"name", "Control"}, {"components", {{{"type", "nowload"}, {"fields", {{"Del_time", 3.0}}}}}}});
    return objects;
}

TEST_F(ScreenBehaviours, TheLoadingCoverStaysUntilItsTimeIsExceeded) {
    show(coverScene(false));
    world.engine().setDeltaTime(0.25);
    world.frames(12);  // exactly 3 s counted
    EXPECT_TRUE(object("NowLoading").activeSelf());
    world.frames(1);
    EXPECT_FALSE(object("NowLoading").activeSelf());
}

TEST_F(ScreenBehaviours, ACoverDestroyedWithItsParentIsLeftAlone) {
    show(coverScene(true));
    world.engine().destroy(object("Doomed"));
    world.engine().setDeltaTime(1);
    world.frames(5);  // past Del_time: nothing left to hide, nothing touched
    EXPECT_EQ(world.engine().find("NowLoading"), nullptr);
    EXPECT_EQ(world.take("log"), json::array());
}

// ---------------------------------------------------------------- NowNetwork

class NetworkBlink : public ScreenBehaviours {
protected:
    void SetUp() override {
        ScreenBehaviours::SetUp();
        show(json::array({
            {{"name", "on1"}, {"image", {{"drawn", true}}}},
            {{"name", "Control"}, {"components", {{{"type", "NowNetwork"}, {"fields", {{"interval", 1.0}}}}}}},
        }));
        world.engine().setDeltaTime(0.25);
    }
    // Game times of the frames, within the next `seconds`, in which the warning changed.
    std::vector<double> blinks(double seconds) {
        std::vector<double> at;
        for (int i = 0; i < std::lround(seconds / 0.25); ++i) {
            bool before = drawn();
            world.frames(1);
            if (drawn() != before) at.push_back(world.engine().time());
        }
        return at;
    }
    bool drawn() { return object("on1").image->drawn; }
};

TEST_F(NetworkBlink, OfflineFromTheStartBlinksOncePerInterval) {
    game::setFlag(world.engine(), 0, true);
    EXPECT_EQ(blinks(4), (std::vector<double>{0.25, 1.25, 2.25, 3.25}));
}

TEST_F(NetworkBlink, AfterTimeOnlineItCatchesUpOneBlinkAFrameThenKeepsTheInterval) {
    EXPECT_EQ(blinks(5), std::vector<double>{});
    game::setFlag(world.engine(), 0, true);
    EXPECT_EQ(blinks(3.5), (std::vector<double>{5.25, 5.5, 5.75, 6.0, 6.25, 6.5, 6.75, 7.25, 8.25}));
}

TEST_F(NetworkBlink, BackOnlineItStopsAndLeavesThePictureAsItWas) {
    game::setFlag(world.engine(), 0, true);
    world.frames(1);
    ASSERT_FALSE(drawn());
    game::setFlag(world.engine(), 0, false);
    EXPECT_EQ(blinks(5), std::vector<double>{});
    EXPECT_FALSE(drawn());
}

// ---------------------------------------------------------------- TextLocalizer

struct Localised {
    const char* language;
    const char* text;
    int fontSize;
};

class TextLocalizerLanguages : public ScreenBehaviours, public ::testing::WithParamInterface<Localised> {};

TEST_P(TextLocalizerLanguages, ShowsTheDeviceLanguageOrKeepsTheAuthoredText) {
    const Localised want = GetParam();
    world.setDevice([&](engine::DeviceInfo& d) { d.language = want.language; });
    show(json::array({
        {{"name", "Label"},
         {"text", {{"text", "Start"}, {"fontSize", 40}}},
         {"components",
          {{{"type", "TextLocalizer"},
            {"fields", {{"JapaneseText", "スタート"}, {"JapaneseFontSize", 0}, {"koreanText", "시작"}, {"koreanFontSize", 30}}}}}}},
        {{"name", "Plain"}, {"text", {{"text", "Back"}}}, {"components", {{{"type", "TextLocalizer"}}}}},
    }));
    const engine::Text& label = *object("Label").text;
    EXPECT_EQ(label.text, want.text);
    EXPECT_EQ(label.fontSize, want.fontSize);
    EXPECT_EQ(object("Plain").text->text, "Back") << "a text without translations keeps its own";
}

INSTANTIATE_TEST_SUITE_P(Languages, TextLocalizerLanguages,
                         ::testing::Values(Localised{"English", "Start", 40}, Localised{"Japanese", "スタート", 40},
                                           Localised{"Korean", "시작", 30}, Localised{"French", "Start", 40}),
                         [](const ::testing::TestParamInfo<Localised>& param) { return std::string(param.param.language); });

// ---------------------------------------------------------------- SysInfo

struct Model {
    const char* name;
    bool fullScreen;
};

class DeviceScreenMode : public ScreenBehaviours, public ::testing::WithParamInterface<Model> {};

TEST_P(DeviceScreenMode, TwoModelsRunWindowedEveryOtherKeepsFullScreen) {
    auto& platform = dynamic_cast<platform::HeadlessPlatform&>(world.engine().platform());
    world.engine().setFullScreen(true);
    world.setDevice([&](engine::DeviceInfo& d) { d.model = GetParam().name; });
    show(json::array({{{"name", "Control"}, {"components", {{{"type", "SysInfo"}}}}}}));
    EXPECT_EQ(platform.fullScreen(), GetParam().fullScreen) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Models, DeviceScreenMode,
                         ::testing::Values(Model{"Google Pixel 3 XL", false}, Model{"The Google Pixel 3 XL (G013D)", false},
                                           Model{"Sharp AQUOS R2 SH-03K", false}, Model{"Google Pixel 3", true},
                                           Model{"Desktop", true}));

}  // namespace
