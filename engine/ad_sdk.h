#pragma once
// The advertising services a platform provides: the mobile advertising SDK
// (banners, interstitials, requests with extras) and the two video-advert
// networks. A real binding (Android, iOS) implements this; headless and
// desktop platforms provide the simulated one (platform/simulated_ads).
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

struct AdRequest {
    std::map<std::string, std::string> extras;
};

class AdRequestBuilder {
public:
    AdRequestBuilder& addExtra(const std::string& key, const std::string& value) {
        request_.extras[key] = value;
        return *this;
    }
    AdRequest build() const { return request_; }

private:
    AdRequest request_;
};

enum class BannerPosition { Top, Bottom };

// A smart banner (full screen width) along one edge. It appears by itself once
// it has loaded; hide and show only change whether it is drawn. Calls on a
// destroyed banner do nothing.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

// A full-screen advert. The closed event arrives on the engine's main thread.
class Interstitial {
public:
    virtual ~Interstitial() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
    void setClosedHandler(std::function<void()> handler) { closed_ = std::move(handler); }

protected:
    // Runs the handler through a copy: it may replace or destroy this interstitial.
    void deliverClosed() {
        if (auto handler = closed_) handler();
    }

private:
    std::function<void()> closed_;
};

// The first video network: started with a media identifier, asked per zone.
class VideoNetworkOne {
public:
    virtual ~VideoNetworkOne() = default;
    virtual void start(const std::string& mediaId) = 0;
    virtual bool canShow(const std::string& zoneId) const = 0;
    virtual void show(const std::string& zoneId) = 0;
};

// The second video network, set up by the platform's own configuration.
class VideoNetworkTwo {
public:
    virtual ~VideoNetworkTwo() = default;
    virtual bool isReady() const = 0;
    virtual void show() = 0;
};

// What the simulated SDK has on screen, for the scene's placeholder stage.
struct ShownAdverts {
    bool topBanner = false, bottomBanner = false, interstitial = false;
    int videoNetwork = 0;  // 1 or 2 while a video plays, else 0
};

class AdSdk {
public:
    virtual ~AdSdk() = default;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual std::shared_ptr<Interstitial> createInterstitial(const std::string& adUnit) = 0;
    virtual VideoNetworkOne& videoNetworkOne() = 0;
    virtual VideoNetworkTwo& videoNetworkTwo() = 0;
    // Once a frame on the main thread: finishes loads and delivers what the SDK reported.
    virtual void pump(double now) = 0;
    // Adverts the game draws itself; a real SDK draws its own and shows nothing here.
    virtual ShownAdverts shown() const { return {}; }
    // Closes what the player taps closed on a drawn placeholder.
    virtual void closeInterstitial() {}
    virtual void closeVideo() {}
    // The run whose clock, "ads" trace and log the SDK uses; null: none. The
    // engine sets it each time it hands the SDK out, so a swapped SDK reports too.
    virtual void reportTo(Engine* /*run*/) {}
};

}  // namespace engine
