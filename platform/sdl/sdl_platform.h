#pragma once
// The engine's platform in an SDL window: a portrait canvas letterboxed into a
// resizable window, touch and mouse as one pointer, drawing, sound, and the
// device's services.
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform.h"
#include "engine/result.h"
#include "platform/sdl/device_queries.h"
#include "platform/sdl/frame_stats.h"
#include "platform/sdl/list_drawer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_input.h"

namespace platform {

struct SdlOptions {
    std::string assetRoot = "assets";
    // A script drives the game: the window's own input is ignored and links stay closed.
    bool scripted = false;
    // Pixels; zero: fitted to the display (benchmarks ask for a phone's screen).
    int windowWidth = 0, windowHeight = 0;
};

class SdlPlatform : public engine::Platform {
public:
    // The window, or why none can be opened here.
    static engine::Result<std::unique_ptr<SdlPlatform>> open(const SdlOptions& options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    void pollInput(engine::InputBatch& into) override;
    void present(const engine::Engine& engine) override;
    engine::AudioOut& audio() override { return *audio_; }
    std::optional<std::string> readAsset(const std::string& name) override;
    std::vector<std::string> listAssets(const std::string& folder) override;
    bool hasPicture(const std::string& name) const override;
    const engine::DeviceInfo& deviceInfo() override;
    engine::DeviceInfo* scriptedDevice() override { return options_.scripted ? &device_ : nullptr; }
    // The simulated SDK, drawn by the scenes' placeholder stages, until a phone binding replaces it.
    engine::AdSdk& ads() override;
    void openUrl(const std::string& url) override;
    void quit() override {}
    void logLine(const std::string& line) override;
    engine::Vec2 screenSize() const override { return pixels(); }
    void setFullScreen(bool on) override;
    bool screenshot(const std::string& path) override;
    void preparePictures(const std::vector<engine::PictureRequest>& pictures) override;

    // Minimised or in the background: nothing is seen.
    bool unseen() const { return events_.unseen(); }
    // Seconds between the display's refreshes.
    double refreshInterval() const;
    // Scripted runs: called when the player closes the window.
    void onWindowClosed(std::function<void()> f) { onClosed_ = std::move(f); }
    void measure(std::unique_ptr<FrameStats> stats) { stats_ = std::move(stats); }
    PictureCache& pictures() { return drawer_->pictures(); }

private:
    SdlPlatform(const SdlOptions& options, SDL_Window* window, SDL_Renderer* renderer);
    engine::Vec2 pixels() const;
    WindowGeometry geometry() const;

    SdlOptions options_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<PictureDecoder> decoder_;  // before the drawer: its workers outlive the picture cache
    std::unique_ptr<ListDrawer> drawer_;
    std::unique_ptr<SdlAudio> audio_;
    EventTranslator events_;
    NetworkWatch network_;
    engine::DeviceInfo device_;
    std::unique_ptr<engine::AdSdk> ads_;
    bool fullScreen_ = false;
    const engine::Engine* lastDrawn_ = nullptr;
    uint64_t onScreen_ = 0;  // digest of the draw list on screen
    bool damaged_ = true;    // the window needs drawing whatever the frame
    std::function<void()> onClosed_;
    std::unique_ptr<FrameStats> stats_;
};

}  // namespace platform
