// The advert placements over the real placement fragments and the simulated
// SDK: consent-driven requests, the interstitial on return to the app and its
// video rule, the opening interstitial's deadline and the banner handles.
#include <gtest/gtest.h>

#include <fstream>

#include "game/ads/admob_banners.h"
#include "game/ads/hide_banners.h"
#include "game/state/flag_stores.h"
#include "game/state/settings.h"
#include "platform/simulated_ads/simulated_ad_sdk.h"
#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;
using testing_support::GameFixture;

constexpr int kVideoStarted = 160;

json assetJson(const std::string& path) {
    std::ifstream in(std::string(ONEROOM_ASSET_ROOT) + "/" + path);
    return json::parse(in);
}

json fragment(const std::string& name) { return assetJson("scenes/" + name)["objects"]; }

// Events of one kind and action, in order.
json only(const json& events, const std::string& kind, const std::string& action) {
    json out = json::array();
    for (const auto& e : events)
        if (e["kind"] == kind && e["action"] == action) out.push_back(e);
    return out;
}

json actions(const json& events) {
    json out = json::array();
    for (const auto& e : events) out.push_back(e["kind"].get<std::string>() + " " + e["action"].get<std::string>());
    return out;
}

class Adverts : public ::testing::Test {
protected:
    void SetUp() override {
        game::overrideSettings(world.engine(), assetJson("config/settings.json"));
        auto simulated = std::make_unique<platform::SimulatedAdSdk>(platform::SimulatedAdSettings{true, 1.0});
        sdk = simulated.get();
        world.platform().installAds(std::move(simulated));
        world.scene("services", GameFixture::services());
        world.scene("title", fragment("ads_title.fragment.json"));
        world.scene("room", fragment("ads_room.fragment.json"));
        world.scene("ending", fragment("ads_ending.fragment.json"));
        world.load("services");
    }

    void runUntil(double time) {
        while (world.engine().time() < time - 1e-9) world.frames(1);
    }
    void resume() {
        world.engine().setPaused(true);
        world.engine().setPaused(false);
    }
    bool shown(const std::string& name) { return world.engine().find(name)->activeSelf(); }
    void tap(const std::string& name) {
        engine::Vec2 p = world.engine().find(name)->canvasRect().centre();
        world.engine().queuePointer({engine::PointerEvent::Kind::Down, p});
        world.engine().queuePointer({engine::PointerEvent::Kind::Up, p});
        world.frames(1);
    }

    GameFixture world;
    platform::SimulatedAdSdk* sdk = nullptr;
};

struct ConsentCase {
    const char* scene;
    bool agreed;
};

class NonPersonalised : public Adverts, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(NonPersonalised, EveryRequestCarriesNpaExactlyWhenG1IsSet) {
    const auto [scene, agreed] = GetParam();
    game::setConsent(world.engine(), 1, agreed);
    world.load(scene);
    runUntil(10);
    resume();
    runUntil(11);
    resume();  // the interstitial shown on the first return is still open: this one requests anew

    json loads = json::array();
    for (const auto& e : world.take("ads"))
        if (e["action"] == "load") loads.push_back(e);
    EXPECT_GE(only(loads, "banner", "load").size(), 2u);
    EXPECT_GE(only(loads, "interstitial", "load").size(), 2u);
    const json want = agreed ? json{{"npa", "1"}} : json::object();
    for (const auto& e : loads) EXPECT_EQ(e["extras"], want) << e.dump();
}

INSTANTIATE_TEST_SUITE_P(AllScenes, NonPersonalised,
                         ::testing::Values(ConsentCase{"title", false}, ConsentCase{"title", true},
                                           ConsentCase{"room", false}, ConsentCase{"room", true},
                                           ConsentCase{"ending", false}, ConsentCase{"ending", true}),
                         [](const ::testing::TestParamInfo<ConsentCase>& c) {
                             return std::string(c.param.scene) + (c.param.agreed ? "Agreed" : "Personalised");
                         });

TEST_F(Adverts, ReturningWithALoadedInterstitialCoversAtOnceAndShowsItATenthLater) {
    world.load("room");
    runUntil(2);
    world.take("ads");

    resume();
    EXPECT_TRUE(shown("RoomAdReturnCover"));
    runUntil(2.05);
    EXPECT_EQ(world.take("ads"), json::array());
    runUntil(2.12);
    EXPECT_EQ(actions(world.take("ads")), json({"interstitial show"}));
    world.frames(1);
    EXPECT_TRUE(shown("RoomAdInterstitial"));

    tap("RoomAdInterstitialClose");  // the placeholder's own close control
    EXPECT_FALSE(shown("RoomAdReturnCover"));
    EXPECT_FALSE(shown("RoomAdInterstitial"));
    EXPECT_EQ(actions(world.take("ads")),
              json({"interstitial closed", "interstitial destroy", "interstitial create", "interstitial load"}));
    EXPECT_FALSE(game::flag(world.engine(), kVideoStarted));
}

TEST_F(Adverts, ReturningAfterAVideoShowsNoInterstitialButBringsTheBottomBannerBack) {
    world.load("room");
    runUntil(2);
    EXPECT_TRUE(world.engine().callHandler({"AdVideo", "MoviePlay", std::nullopt, ""}, nullptr, std::nullopt));
    EXPECT_TRUE(game::flag(world.engine(), kVideoStarted));
    world.frames(1);
    EXPECT_TRUE(shown("RoomAdVideo"));
    EXPECT_FALSE(shown("RoomAdBottomBanner"));
    ASSERT_TRUE(sdk->closeFullScreen());
    world.take("ads");

    resume();
    EXPECT_FALSE(shown("RoomAdReturnCover"));
    EXPECT_FALSE(game::flag(world.engine(), kVideoStarted));
    EXPECT_EQ(actions(world.take("ads")),
              json({"banner show", "interstitial destroy", "interstitial create", "interstitial load"}));
    runUntil(3);
    EXPECT_EQ(only(world.take("ads"), "interstitial", "show"), json::array());
    EXPECT_TRUE(shown("RoomAdBottomBanner"));
}

TEST_F(Adverts, ReturningWhileTheInterstitialStillLoadsReplacesTheRequest) {
    sdk->setLoadSeconds(5);
    world.load("room");
    runUntil(1);
    world.take("ads");
    resume();
    EXPECT_FALSE(shown("RoomAdReturnCover"));
    EXPECT_EQ(actions(world.take("ads")),
              json({"banner show", "interstitial destroy", "interstitial create", "interstitial load"}));
}

struct OpeningCase {
    double loadSeconds;
    bool shows;
};

class OpeningInterstitial : public Adverts, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningInterstitial, ShowsOnlyWhatHasLoadedEightSecondsAfterTheSceneStarts) {
    sdk->setLoadSeconds(GetParam().loadSeconds);
    world.load("title");
    runUntil(7.95);
    EXPECT_EQ(only(world.take("ads"), "interstitial", "show"), json::array());
    runUntil(12);
    EXPECT_EQ(only(world.take("ads"), "interstitial", "show").size(), GetParam().shows ? 1u : 0u);
    EXPECT_EQ(shown("TitleAdInterstitial"), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(LoadTimes, OpeningInterstitial,
                         ::testing::Values(OpeningCase{1.0, true}, OpeningCase{7.9, true},
                                           OpeningCase{8.5, false}, OpeningCase{9.0, false}));

TEST_F(Adverts, ClosingTheOpeningInterstitialHidesItsCover) {
    world.load("title");
    world.engine().find("TitleAdCover")->setActive(true);
    runUntil(8.1);
    ASSERT_TRUE(shown("TitleAdInterstitial"));
    tap("TitleAdInterstitialClose");
    EXPECT_FALSE(shown("TitleAdCover"));
    EXPECT_FALSE(shown("TitleAdInterstitial"));
}

TEST_F(Adverts, ALaterScenesBannerMovesTheHandleAndLeavesTheEarlierBannerAlone) {
    game::hideBanners(world.engine());  // before any placement started: nothing to hide
    EXPECT_EQ(world.take("ads"), json::array());

    world.load("title");
    runUntil(2);
    EXPECT_TRUE(shown("TitleAdTopBanner"));
    auto titleTop = game::AdmobHeader::bannerView(world.engine());
    game::hideBanners(world.engine());
    world.frames(1);
    EXPECT_FALSE(shown("TitleAdTopBanner"));

    sdk->setFill(false);
    world.load("ending");
    runUntil(4);
    EXPECT_NE(game::AdmobHeader::bannerView(world.engine()), titleTop);
    EXPECT_EQ(only(world.take("ads"), "banner", "destroy"), json::array());
    EXPECT_FALSE(shown("EndingAdTopBanner"));  // the title's stays hidden; the ending's got no advert

    titleTop->show();  // still alive in the SDK
    world.frames(1);
    EXPECT_TRUE(shown("EndingAdTopBanner"));
}

TEST_F(Adverts, HideThenDestroyLeavesAHandleThatHidesNothing) {
    world.load("title");
    runUntil(2);
    world.take("ads");
    (void)world.engine().callHandler({"AdmobHeader", "HeaderHide", std::nullopt, ""}, nullptr, std::nullopt);
    EXPECT_EQ(actions(world.take("ads")), json({"banner hide", "banner destroy"}));
    game::hideBanners(world.engine());
    json hides = world.take("ads");
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_EQ(hides[0]["position"], "bottom");
}

TEST_F(Adverts, WithoutFillNothingIsDrawnAndEveryLoadFails) {
    sdk->setFill(false);
    world.load("title");
    runUntil(10);
    json events = world.take("ads");
    EXPECT_EQ(only(events, "banner", "failed").size(), 2u);
    EXPECT_EQ(only(events, "interstitial", "failed").size(), 2u);
    EXPECT_EQ(only(events, "interstitial", "show"), json::array());
    for (const char* name : {"TitleAdTopBanner", "TitleAdBottomBanner", "TitleAdInterstitial", "TitleAdVideo"})
        EXPECT_FALSE(shown(name)) << name;
}

}  // namespace
