// Sound through SDL_mixer, on SDL's disk driver (no sound card needed):
// effects overlap, many at once never fail, sources hold channels of their
// own, and what was asked before the device opened starts when it opens.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sdl/sdl_audio.h"

namespace {

class SdlSound : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        out = (std::filesystem::temp_directory_path() / ("oneroom-sound-" + std::to_string(getpid()) + ".raw")).string();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove(out, ec);
    }
    void SetUp() override {
        music.clip = "bgm/room";
        music.loop = true;
        water.clip = "ambient/water";
        water.loop = true;
    }
    static inline std::string out;
    platform::SdlAudio audio{ONEROOM_ASSET_ROOT};
    engine::AudioSource music, water;
};

TEST_F(SdlSound, EffectsSoundTogetherAndNeverRunOut) {
    audio.open();
    ASSERT_TRUE(audio.audible()) << SDL_GetError();
    audio.play(music);
    // The same effect twice in one frame: two copies. (Clips of 0.8 s, so none ends while counted.)
    audio.playOneShot("se/se04", 1);
    audio.playOneShot("se/se04", 1);
    EXPECT_EQ(Mix_Playing(-1), 3);
    for (int i = 0; i < 40; ++i) audio.playOneShot("se/se39", 0.5f);
    EXPECT_EQ(Mix_Playing(-1), 1 + 32);  // every effect channel busy, the oldest gave way; the music plays on
    audio.playOneShot("se/no_such_clip", 1);
    audio.playOneShot("../../etc/passwd", 1);
    EXPECT_EQ(Mix_Playing(-1), 1 + 32);
}

TEST_F(SdlSound, SourcesHoldTheirOwnChannels) {
    audio.open();
    ASSERT_TRUE(audio.audible());
    audio.play(music);
    audio.play(water);
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.play(music);  // again: restarts on its own channel
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.stop(music);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.release(water);
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio.stop(water);  // forgotten: nothing to do
    audio.play(music);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlSound, WhatWasAskedBeforeTheDeviceOpenedStartsWithIt) {
    audio.play(music);
    audio.play(water);
    audio.release(water);  // gone before the device opened
    audio.playOneShot("se/se04", 1);  // an effect's moment has passed by then
    audio.open();
    ASSERT_TRUE(audio.audible());
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
