#pragma once
// The platform without a screen: a fixed frame time, no drawing, silent audio,
// assets from a folder, the simulated advertising SDK, and a device whose
// answers the scripted player sets. Every test runs on it.
#include <memory>
#include <string>

#include "engine/platform.h"

namespace platform {

class SimulatedAdSdk;

class SilentAudio : public engine::AudioOut {
public:
    void playOneShot(const std::string&, float) override {}
    void play(const engine::AudioSource&) override {}
    void stop(const engine::AudioSource&) override {}
    void setVolume(const engine::AudioSource&) override {}
    void release(const engine::AudioSource&) override {}
};

struct HeadlessOptions {
    std::string assetRoot = "assets";
    bool quietLog = false;  // keep error lines out of stderr (they still reach the engine's trace)
};

class HeadlessPlatform : public engine::Platform {
public:
    explicit HeadlessPlatform(HeadlessOptions options = {});
    ~HeadlessPlatform() override;

    void pollInput(engine::InputBatch&) override {}
    void present(const engine::Engine&) override {}
    engine::AudioOut& audio() override { return audio_; }
    std::optional<std::string> readAsset(const std::string& name) override;
    std::vector<std::string> listAssets(const std::string& folder) override;
    bool hasPicture(const std::string& name) const override;
    const engine::DeviceInfo& deviceInfo() override { return device_; }
    engine::DeviceInfo* scriptedDevice() override { return &device_; }
    // The simulated SDK, configured from the asset folder's settings on first use.
    engine::AdSdk& ads() override;
    void openUrl(const std::string&) override {}
    void quit() override { quit_ = true; }
    void logLine(const std::string& line) override;
    engine::Vec2 screenSize() const override { return screen_; }
    void setFullScreen(bool on) override { fullScreen_ = on; }

    // What the device reports from now on; the engine sees it at its next frame.
    engine::DeviceInfo& device() { return device_; }
    // Replaces the advertising SDK (a test's stand-in). Handles of the old one stop doing anything.
    void installAds(std::unique_ptr<engine::AdSdk> sdk) { ads_ = std::move(sdk); }
    bool quitCalled() const { return quit_; }
    bool fullScreen() const { return fullScreen_; }
    // A phone turned on its side, or back upright.
    void setScreenSize(engine::Vec2 size) { screen_ = size; }

private:
    HeadlessOptions options_;
    SilentAudio audio_;
    engine::DeviceInfo device_;
    engine::Vec2 screen_{1080, 1920};
    std::unique_ptr<engine::AdSdk> ads_;
    bool quit_ = false;
    bool fullScreen_ = false;
};

}  // namespace platform
