#pragma once
// The advertising SDK and video networks as the game runs them without a
// phone: every request fills or not as set, after a load time in game seconds,
// and every event lands in the engine's "ads" trace channel. The adverts are
// placeholders that each scene's AdStage draws. The headless and the SDL
// platforms provide it; a phone's platform provides the real SDK instead.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ad_sdk.h"

namespace platform {

using engine::AdRequest;
using engine::BannerPosition;
using engine::BannerView;
using engine::Interstitial;
using engine::ShownAdverts;
using engine::VideoNetworkOne;
using engine::VideoNetworkTwo;

struct SimulatedAdSettings {
    bool fill = true;          // whether requests get an advert
    double loadSeconds = 1.0;  // how long a request takes to come back
};

class SimulatedAdSdk : public engine::AdSdk {
public:
    // faults: what the settings got wrong, told to the first run the SDK reports to.
    explicit SimulatedAdSdk(SimulatedAdSettings settings = {}, std::vector<std::string> faults = {});
    ~SimulatedAdSdk() override;

    std::shared_ptr<BannerView> createBanner(const std::string& adUnit, BannerPosition position) override;
    std::shared_ptr<Interstitial> createInterstitial(const std::string& adUnit) override;
    VideoNetworkOne& videoNetworkOne() override;
    VideoNetworkTwo& videoNetworkTwo() override;
    void pump(double now) override;
    ShownAdverts shown() const override;
    void closeInterstitial() override;
    void closeVideo() override;
    void reportTo(engine::Engine* run) override;

    // Takes effect for requests that come back (fill) or start (load time) from now on.
    void setFill(bool fill);
    void setLoadSeconds(double seconds);
    // Closes the full-screen advert shown last; false when none is showing.
    bool closeFullScreen();

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

// The settings under "ads" of the settings file's text (config/settings.json):
// simulatedFill, simulatedLoadSeconds. A wrong value keeps the default, with a
// line for it in faults; no file keeps every default.
SimulatedAdSettings simulatedAdSettings(const std::optional<std::string>& settingsFile,
                                        std::vector<std::string>* faults = nullptr);
// The SDK as the settings file's text sets it, its faults told to the run it first reports to.
std::unique_ptr<SimulatedAdSdk> makeSimulatedAdSdk(const std::optional<std::string>& settingsFile);

}  // namespace platform
