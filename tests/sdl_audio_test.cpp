// Sound through SDL_mixer, on SDL's disk driver (no sound card needed):
// effects overlap, many at once never fail, sources sound on their own (the
// music streamed, others on channels), what was asked before the device
// opened starts when it opens, and decoded sound stays within its bounds.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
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
    // Everything sounding: effect and source channels, and the music stream.
    static int sounding() { return Mix_Playing(-1) + Mix_PlayingMusic(); }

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
    EXPECT_EQ(sounding(), 3);
    for (int i = 0; i < 40; ++i) audio.playOneShot("se/se39", 0.5f);
    EXPECT_EQ(sounding(), 1 + 32);  // every effect channel busy, the oldest gave way; the music plays on
    audio.playOneShot("se/no_such_clip", 1);
    audio.playOneShot("../../etc/passwd", 1);
    EXPECT_EQ(sounding(), 1 + 32);
}

TEST_F(SdlSound, SourcesHoldTheirOwnChannels) {
    audio.open();
    ASSERT_TRUE(audio.audible());
    audio.play(music);
    audio.play(water);
    EXPECT_EQ(sounding(), 2);
    audio.play(music);  // again: restarts on its own channel
    EXPECT_EQ(sounding(), 2);
    audio.stop(music);
    EXPECT_EQ(sounding(), 1);
    audio.release(water);
    EXPECT_EQ(sounding(), 0);
    audio.stop(water);  // forgotten: nothing to do
    audio.play(music);
    EXPECT_EQ(sounding(), 1);
}

TEST_F(SdlSound, WhatWasAskedBeforeTheDeviceOpenedStartsWithIt) {
    audio.play(music);
    audio.play(water);
    audio.release(water);  // gone before the device opened
    audio.playOneShot("se/se04", 1);  // an effect's moment has passed by then
    audio.open();
    ASSERT_TRUE(audio.audible());
    EXPECT_EQ(sounding(), 1);
}

TEST_F(SdlSound, MusicStreamsAndGoesWithItsSource) {
    audio.open();
    ASSERT_TRUE(audio.audible());
    audio.play(music);
    EXPECT_TRUE(audio.streaming(music));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 0);  // no channel holds it
    const size_t effects = audio.decodedBytes();
    // A second source while the stream is taken: decoded on a channel of its own.
    audio.play(water);
    EXPECT_FALSE(audio.streaming(water));
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_GT(audio.decodedBytes(), effects);
    audio.setVolume(music);
    audio.release(water);
    EXPECT_EQ(audio.decodedBytes(), effects);
    audio.release(music);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // The stream is free again for the next scene's music.
    engine::AudioSource next;
    next.clip = "bgm/title";
    next.loop = true;
    audio.play(next);
    EXPECT_TRUE(audio.streaming(next));
    EXPECT_EQ(sounding(), 1);
}

TEST_F(SdlSound, EffectClipsStayWithinTheirBudgetButNeverDropOneSounding) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    Mix_AllocateChannels(8);
    {
        auto name = [](int i) { return std::string(i < 10 ? "se/se0" : "se/se") + std::to_string(i); };
        // Room for two of the largest clips, and a half.
        size_t largest = 0;
        {
            platform::EffectClips all(ONEROOM_ASSET_ROOT, SIZE_MAX);
            for (int i = 0; i < 25; ++i) largest = std::max<size_t>(largest, all.get(name(i))->alen);
        }
        const size_t budget = largest * 5 / 2;
        platform::EffectClips bounded(ONEROOM_ASSET_ROOT, budget);
        int preloaded = 0;
        while (preloaded < 10 && bounded.preload(name(preloaded))) ++preloaded;
        EXPECT_LE(bounded.bytes(), budget);
        EXPECT_GE(preloaded, 2);
        // Asked for one after another, none sounding: the oldest clip gives way each time.
        for (int i = 10; i < 20; ++i) {
            ASSERT_NE(bounded.get(name(i)), nullptr);
            EXPECT_LE(bounded.bytes(), budget);
        }
        // Five sounding at once: none is let go under them, however far over the budget.
        size_t playing = 0;
        for (int i = 20; i < 25; ++i) {
            Mix_Chunk* c = bounded.get(name(i));
            playing += c->alen;
            Mix_PlayChannel(i - 20, c, 0);
        }
        EXPECT_EQ(Mix_Playing(-1), 5);
        EXPECT_GE(bounded.bytes(), playing);
        Mix_HaltChannel(-1);
        ASSERT_NE(bounded.get(name(0)), nullptr);  // let go earlier: decoded again
        EXPECT_LE(bounded.bytes(), budget);
        EXPECT_EQ(bounded.get("se/no_such_clip"), nullptr);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
