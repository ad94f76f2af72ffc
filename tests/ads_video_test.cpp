// Which video network MoviePlay uses, over a stand-in SDK whose networks answer
// as each case says: the first network never while G1 is set.
#include <gtest/gtest.h>

#include <fstream>

#include "game/ads/ad_video.h"
#include "game/ads/admob_banners.h"
#include "game/state/flag_stores.h"
#include "game/state/settings.h"
#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;
using testing_support::GameFixture;

struct StandInBanner : engine::BannerView {
    int shows = 0, hides = 0;
    void load(const engine::AdRequest&) override {}
    void show() override { ++shows; }
    void hide() override { ++hides; }
    void destroy() override {}
};

struct StandInInterstitial : engine::Interstitial {
    void load(const engine::AdRequest&) override {}
    bool isLoaded() const override { return false; }
    void show() override {}
    void destroy() override {}
};

struct StandInNetworkOne : engine::VideoNetworkOne {
    bool can = false;
    std::vector<std::string> started, shownZones;
    void start(const std::string& mediaId) override { started.push_back(mediaId); }
    bool canShow(const std::string&) const override { return can; }
    void show(const std::string& zoneId) override { shownZones.push_back(zoneId); }
};

struct StandInNetworkTwo : engine::VideoNetworkTwo {
    bool ready = false;
    int shows = 0;
    bool isReady() const override { return ready; }
    void show() override { ++shows; }
};

struct StandInSdk : engine::AdSdk {
    StandInNetworkOne one;
    StandInNetworkTwo two;
    std::shared_ptr<engine::BannerView> createBanner(const std::string&, engine::BannerPosition) override {
        return std::make_shared<StandInBanner>();
    }
    std::shared_ptr<engine::Interstitial> createInterstitial(const std::string&) override {
        return std::make_shared<StandInInterstitial>();
    }
    engine::VideoNetworkOne& videoNetworkOne() override { return one; }
    engine::VideoNetworkTwo& videoNetworkTwo() override { return two; }
    void pump(double) override {}
};

struct VideoCase {
    bool agreed, firstCan, secondReady;
    int network;  // 0: nothing shown
};

class MoviePlay : public ::testing::TestWithParam<VideoCase> {
protected:
    void SetUp() override {
        std::ifstream in(std::string(ONEROOM_ASSET_ROOT) + "/config/settings.json");
        settings = json::parse(in);
        game::overrideSettings(world.engine(), settings);
        auto standIn = std::make_unique<StandInSdk>();
        sdk = standIn.get();
        world.platform().installAds(std::move(standIn));
        footer = std::make_shared<StandInBanner>();
        game::AdmobFooter::bannerView(world.engine()) = footer;
        world.scene("services", GameFixture::services());
        world.scene("room", json::array({{{"name", "Video"}, {"components", {{{"type", "AdVideo"}}}}}}));
        world.load("services");
        world.load("room");
    }
    json settings;
    GameFixture world;
    StandInSdk* sdk = nullptr;
    std::shared_ptr<StandInBanner> footer;
};

TEST_P(MoviePlay, UsesTheFirstNetworkOnlyWithoutG1) {
    const VideoCase c = GetParam();
    EXPECT_EQ(sdk->one.started, std::vector<std::string>{settings["ads"]["videoMediaId"]});
    game::setConsent(world.engine(), 1, c.agreed);
    sdk->one.can = c.firstCan;
    sdk->two.ready = c.secondReady;

    world.engine().findFirst<game::AdVideo>()->MoviePlay();

    EXPECT_EQ(sdk->one.shownZones.size(), c.network == 1 ? 1u : 0u);
    if (c.network == 1) {
        EXPECT_EQ(sdk->one.shownZones[0], settings["ads"]["videoZoneId"]);
    }
    EXPECT_EQ(sdk->two.shows, c.network == 2 ? 1 : 0);
    EXPECT_EQ(game::flag(world.engine(), 160), c.network != 0);
    EXPECT_EQ(footer->hides, c.network != 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoviePlay,
                         ::testing::Values(VideoCase{false, true, true, 1}, VideoCase{false, false, true, 2},
                                           VideoCase{false, false, false, 0}, VideoCase{true, true, true, 2},
                                           VideoCase{true, true, false, 0}, VideoCase{true, false, true, 2}),
                         [](const ::testing::TestParamInfo<VideoCase>& v) {
                             return std::string(v.param.agreed ? "G1" : "NoG1") +
                                    (v.param.firstCan ? "_FirstCan" : "") +
                                    (v.param.secondReady ? "_SecondReady" : "") + "_Network" +
                                    std::to_string(v.param.network);
                         });

}  // namespace
