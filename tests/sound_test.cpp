#include <gtest/gtest.h>

#include "game/frontend/fade_manager.h"
#include "game/sound/audio_manager.h"
#include "game/sound/bgm_manager.h"
#include "game/state/flag_stores.h"
#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;
using testing_support::GameFixture;

// A scene with music: its source, the music window and the volume slider.
json musicScene(float authoredVolume) {
    return json::array({
        {{"name", "Music"}, {"audio", {{"clip", "bgm/room"}, {"loop", true}, {"volume", authoredVolume}}}},
        {{"name", "BgmWindow"}, {"pos", {-4500, 0}}, {"size", {800, 600}}},
        {{"name", "Volume"}, {"size", {600, 80}}, {"slider", {{"value", 1.0}}}},
        {{"name", "BgmControl"},
         {"components",
          {{{"type", "BgmManager"},
            {"fields", {{"BgmWindow", "BgmWindow"}, {"AudioSource_BGM", "Music"}, {"slider3", "Volume"}}}}}}},
    });
}

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        world.scene("services", GameFixture::services());
        world.scene("room", musicScene(0.6f));
        world.scene("title", musicScene(0.3f));
        world.load("services");
    }
    const engine::AudioSource& music() { return *world.engine().find("Music")->audio; }
    GameFixture world;
};

TEST_F(Sound, EffectsOverlapAndOnlyPlayWhenOnAndListed) {
    game::playSE(world.engine(), 8);
    game::playSE(world.engine(), 8);
    EXPECT_EQ(world.take("sounds"), json({8, 8}));

    game::playSE(world.engine(), 46);  // beyond the clip list
    game::playSE(world.engine(), -1);
    EXPECT_EQ(world.take("sounds"), json::array());

    game::AudioManager::Instance(world.engine())->se = false;
    game::playSE(world.engine(), 3);
    EXPECT_EQ(world.take("sounds"), json::array());
}

TEST_F(Sound, MusicStartsByTheFlagAndTheSliderShowsTheAuthoredVolume) {
    world.load("room");
    EXPECT_TRUE(music().playing);
    EXPECT_FLOAT_EQ(world.engine().find("Volume")->slider->value, 0.6f);

    game::BgmManager::Instance(world.engine())->BgmStop();
    EXPECT_TRUE(game::flag(world.engine(), game::kMusicOffFlag));
    world.load("title");  // the choice carries over through the flag; the volume does not
    EXPECT_FALSE(music().playing);
    EXPECT_TRUE(game::flag(world.engine(), game::kMusicOffFlag));
    EXPECT_FLOAT_EQ(music().volume, 0.3f);

    game::BgmManager::Instance(world.engine())->BgmPlay();
    EXPECT_TRUE(music().playing);
    EXPECT_FALSE(game::flag(world.engine(), game::kMusicOffFlag));
}

TEST_F(Sound, TheSliderSetsTheVolumeAtOnce) {
    world.load("room");
    world.engine().find("Volume")->setSliderValue(0.25f);
    game::BgmManager::Instance(world.engine())->click_slider();
    EXPECT_FLOAT_EQ(music().volume, 0.25f);
    game::BgmManager::Instance(world.engine())->SetVolume(0.9f);
    EXPECT_FLOAT_EQ(music().volume, 0.9f);
}

// Frames of 1/60 s never land exactly on the interval's end: the music must still come back whole.
TEST_F(Sound, TheMusicFadesWithTheScreenUnderTheChosenVolume) {
    world.load("room");
    world.engine().setDeltaTime(1.0 / 60);
    game::FadeManager::Instance(world.engine())->LoadLevel("title", 0.5f);
    world.frames(15);  // half the light left, a quarter of the volume
    EXPECT_NEAR(music().volume, 0.6f * 0.25f, 1e-4);
    game::BgmManager::Instance(world.engine())->SetVolume(0.4f);  // the slider moved under the fade
    EXPECT_NEAR(music().volume, 0.4f * 0.25f, 1e-4);

    for (int i = 0; i < 20 && world.engine().sceneName() != "title"; ++i) world.frames(1);
    ASSERT_EQ(world.engine().sceneName(), "title");
    EXPECT_TRUE(music().playing);
    EXPECT_FLOAT_EQ(music().volume, 0.0f);  // it starts under the black
    world.frames(32);
    EXPECT_FALSE(game::FadeManager::Instance(world.engine())->fading());
    EXPECT_FLOAT_EQ(music().volume, 0.3f);
    EXPECT_FLOAT_EQ(world.engine().find("Volume")->slider->value, 0.3f);
}

TEST_F(Sound, TheMusicWindowSlidesInAndOutWithAClick) {
    world.load("room");
    world.engine().setDeltaTime(0.1);
    game::BgmManager::Instance(world.engine())->OpenBgmWindow();
    EXPECT_EQ(world.take("sounds"), json({8}));
    world.frames(4);
    const engine::Vec3 halfway = world.engine().find("BgmWindow")->localPosition;
    EXPECT_GT(halfway.x, -4500);
    EXPECT_LT(halfway.x, 0);
    world.frames(4);
    EXPECT_EQ(world.engine().find("BgmWindow")->localPosition, (engine::Vec3{0, 0, 0}));

    game::BgmManager::Instance(world.engine())->CloseBgmWindow();
    world.frames(8);
    EXPECT_EQ(world.engine().find("BgmWindow")->localPosition, (engine::Vec3{-4500, 0, 0}));
    EXPECT_EQ(world.take("sounds"), json({8}));
}

TEST_F(Sound, ALaterAudioManagerRemovesOnlyItself) {
    world.scene("copy", json::array({{{"name", "Copy"},
                                      {"audio", json::object()},
                                      {"components", {{{"type", "AudioManager"}, {"fields", {{"AudioSource_SE", "Copy"}}}}}}}}));
    game::AudioManager* first = game::AudioManager::Instance(world.engine());
    world.load("copy");
    world.frames(1);
    EXPECT_EQ(game::AudioManager::Instance(world.engine()), first);
    ASSERT_NE(world.engine().find("Copy"), nullptr);
    EXPECT_TRUE(world.engine().find("Copy")->components().empty());
    game::playSE(world.engine(), 4);
    EXPECT_EQ(world.take("sounds"), json({4}));
}

}  // namespace
