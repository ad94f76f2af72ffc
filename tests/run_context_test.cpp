// Two runs in one process, side by side: each engine holds its own room, flags,
// saves, settings, banners and lines told once, and neither sees the other's,
// however their frames and taps interleave. A second launch on the same
// preferences starts with fresh run state and only the save carried over.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/script_player.h"
#include "engine/engine.h"
#include "game/ads/ad_identifiers.h"
#include "game/ads/admob_banners.h"
#include "game/ads/hide_banners.h"
#include "game/game.h"
#include "game/state/flag_stores.h"
#include "game/state/settings.h"
#include "platform/headless/headless_platform.h"

namespace {

using nlohmann::json;

const std::string kTinyRoom = std::string(ONEROOM_ASSET_ROOT) + "/../tests/fixtures/tiny_room";

// One launch of the game on its own platform, over preferences that outlive it.
struct Launch {
    Launch(const std::string& assets, const std::string& room, engine::Preferences& prefs)
        : platform({assets, true}), engine(game::gameTypes(), platform, prefs), player(engine, out) {
        engine.trace().enabled = true;
        player.playRoom(room);
    }
    // Runs script lines; a failed line fails the test with the player's words.
    void play(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream err;
        EXPECT_EQ(player.run(in, "interleaved", err), 0) << err.str() << out.str();
    }
    json log() { return engine.trace().take("log"); }

    platform::HeadlessPlatform platform;
    engine::Engine engine;
    std::ostringstream out;
    app::ScriptPlayer player;
};

struct TwoRuns : ::testing::Test {
    std::unique_ptr<engine::Preferences> prefsA = engine::makeMemoryPreferences();
    std::unique_ptr<engine::Preferences> prefsB = engine::makeMemoryPreferences();
    std::unique_ptr<Launch> a = std::make_unique<Launch>(ONEROOM_ASSET_ROOT, "room1", *prefsA);
    std::unique_ptr<Launch> b = std::make_unique<Launch>(kTinyRoom, "tiny", *prefsB);
};

TEST_F(TwoRuns, PlayDifferentRoomsWithInterleavedFramesAndTapsAndNeverSeeEachOther) {
    b->play("load tiny\nexpect view 1\ntap V001Shelf\n");
    a->play("load room1\nframes 2\nflag 5 on\n");
    a->play("tap storywindowCloseButton\nframes 1\nexpect flags [5, 157]\n");
    b->play("frames 1\nexpect view 2\ntap V002Key\nframes 1\nexpect flags [1]\n");
    a->play("call Moves.Save\nframes 1\n");
    b->play("tap Closeup1_1Close\nframes 1\ntap V001Right\nframes 1\ntap Item1\nframes 1\ntap V003Lock\nframes 1\n");
    a->play("frames 3\nexpect flags [5, 157]\n");
    // The tiny room's lock opens and its animation's later step is found by name in its own
    // rules, though the other run read room1's rules, which name the same component types, since.
    b->play("tap Dial1\nframes 1\ntap Dial1\nframes 1\ntap Dial2\nframes 1\ntap Answer\nframes 1\n");
    a->play("frames 30\n");
    b->play("expect flags [1, 21, 118, 120]\nseconds 1.1\nexpect view 2\ncall Moves.Save\nframes 1\n");
    a->play("frames 1\nexpect flags [5, 157]\n");
    EXPECT_EQ(a->log(), json::array());
    EXPECT_EQ(b->log(), json::array());

    // Each save went to its own store only.
    EXPECT_EQ(prefsA->getInt("flag005", 0), 1);
    EXPECT_FALSE(prefsA->hasKey("tiny.flag001"));
    EXPECT_EQ(prefsB->getInt("tiny.flag001", 0), 1);
    EXPECT_FALSE(prefsB->hasKey("flag005"));
}

TEST_F(TwoRuns, KeepTheirOwnSettingsBannersAndLinesToldOnce) {
    game::overrideSettings(a->engine, {{"links", {{"page", "https://a.example"}}}});
    game::overrideSettings(b->engine, {{"links", {{"page", "https://b.example"}}}});
    EXPECT_EQ(game::settingText(a->engine, "links/page"), "https://a.example");
    EXPECT_EQ(game::settingText(b->engine, "links/page"), "https://b.example");

    // A wrong value is told once in each run, not once in the process.
    game::checkAdUnit(a->engine, "not-a-unit", "Test.unit");
    game::checkAdUnit(a->engine, "not-a-unit", "Test.unit");
    EXPECT_EQ(a->log().size(), 1u);
    game::checkAdUnit(b->engine, "not-a-unit", "Test.unit");
    EXPECT_EQ(b->log().size(), 1u);

    a->play("load title\nseconds 2\n");
    ASSERT_NE(game::AdmobHeader::bannerView(a->engine), nullptr);
    EXPECT_EQ(game::AdmobHeader::bannerView(b->engine), nullptr);
    a->engine.trace().take("ads");
    game::hideBanners(b->engine);  // no banner of its own: hides nothing, and not the other run's
    EXPECT_EQ(a->engine.trace().take("ads"), json::array());
    EXPECT_EQ(b->engine.trace().take("ads"), json::array());
}

TEST_F(TwoRuns, ASecondLaunchOnTheSamePreferencesKeepsOnlyTheSave) {
    a->play("load title\nseconds 2\nload room1\nflag 7 on\ncall Moves.Save\nframes 1\n");
    game::checkAdUnit(a->engine, "not-a-unit", "Test.unit");
    a->log();
    a.reset();

    a = std::make_unique<Launch>(ONEROOM_ASSET_ROOT, "room1", *prefsA);
    EXPECT_EQ(game::AdmobHeader::bannerView(a->engine), nullptr) << "the first launch's banner stayed with it";
    game::checkAdUnit(a->engine, "not-a-unit", "Test.unit");
    EXPECT_EQ(a->log().size(), 1u) << "told again in the new launch";
    a->play("load title\nframes 1\nexpect flags []\ncall MovesTitle.LoadScene\nexpect flags [7]\n");
}

}  // namespace
