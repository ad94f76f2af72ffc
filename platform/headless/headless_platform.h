#pragma once
// The platform without a screen: a fixed frame time, no drawing, silent audio,
// and a device whose answers the scripted player sets. Every test runs on it.
#include <string>

#include "engine/platform.h"

namespace platform {

class SilentAudio : public engine::AudioOut {
public:
    void playOneShot(const std::string&, float) override {}
    void play(const engine::AudioSource&) override {}
    void stop(const engine::AudioSource&) override {}
    void setVolume(const engine::AudioSource&) override {}
    void release(const engine::AudioSource&) override {}
};

class HeadlessPlatform : public engine::Platform {
public:
    // quietLog: keep error lines out of stderr (they still reach the engine's trace).
    explicit HeadlessPlatform(bool quietLog = false) : quietLog_(quietLog) {}

    void pollInput(engine::InputBatch&) override {}
    void present(const engine::Engine&) override {}
    engine::AudioOut& audio() override { return audio_; }
    engine::DeviceInfo deviceInfo() const override { return device_; }
    void openUrl(const std::string&) override {}
    void quit() override { quit_ = true; }
    void logLine(const std::string& line) override;
    engine::Vec2 screenSize() const override { return {1080, 1920}; }
    void setFullScreen(bool on) override { fullScreen_ = on; }

    bool quitCalled() const { return quit_; }
    bool fullScreen() const { return fullScreen_; }

private:
    SilentAudio audio_;
    engine::DeviceInfo device_;
    bool quietLog_;
    bool quit_ = false;
    bool fullScreen_ = false;
};

}  // namespace platform
