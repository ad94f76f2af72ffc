#pragma once
// The engine's platform in a browser page: the thin JS layer (js/) draws the
// draw list on one canvas, plays sound through Web Audio and reports input
// and device state through the functions of web_exports.cpp. Scene data comes
// from the site's packaged asset folder; pictures and sounds the JS layer
// fetches itself by name.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/platform.h"
#include "platform/web/page_item.h"
#include "platform/web/web_audio.h"

namespace platform {

class WebPlatform : public engine::Platform {
public:
    explicit WebPlatform(std::string assetRoot);
    ~WebPlatform() override;

    void pollInput(engine::InputBatch& into) override;
    void present(const engine::Engine& engine) override;
    engine::AudioOut& audio() override { return audio_; }
    std::optional<std::string> readAsset(const std::string& name) override;
    std::vector<std::string> listAssets(const std::string& folder) override;
    bool hasPicture(const std::string& name) const override;
    const engine::DeviceInfo& deviceInfo() override { return device_; }
    engine::AdSdk& ads() override;
    void openUrl(const std::string& url) override;
    void quit() override;
    void logLine(const std::string& line) override;
    engine::Vec2 screenSize() const override { return pixels_; }
    void setFullScreen(bool) override {}  // a page is as full as its browser lets it be
    void preparePictures(const std::vector<engine::PictureRequest>& pictures) override;

    // What the page reports, between frames.
    void pointer(engine::PointerEvent::Kind kind, engine::Vec2 pixel);
    void backKey() { input_.backKey = true; }
    void visibility(bool hidden);
    void online(bool reachable) { device_.reachable = reachable; }
    void resized(engine::Vec2 pixels);
    // The game cannot start: the page says why, in place of the game.
    void fail(const std::string& why);
    const std::string& lastLogLine() const { return lastLog_; }
    // The page's clock (ms) when it showed the splash's picture itself, before the module came; 0 if it did not.
    double splashShownAt() const;
    // Something the last frame drew has changed (a picture or the fonts arrived): draw again.
    void damaged() { damaged_ = true; }

private:
    std::string assetRoot_;
    WebAudio audio_;
    engine::DeviceInfo device_;
    engine::InputBatch input_;
    std::unique_ptr<engine::AdSdk> ads_;
    std::unordered_set<std::string> pictures_;  // names the site ships
    engine::Vec2 pixels_{1080, 1920};
    bool hidden_ = false;
    bool damaged_ = true;
    uint64_t onScreen_ = 0;       // digest of the list on the canvas
    std::string shownScene_;      // the scene the page was last told of
    std::vector<PageItem> items_;  // the draw list as the JS layer reads it; kept from frame to frame
    std::string lastLog_;
};

}  // namespace platform
