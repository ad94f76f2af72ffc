#include "platform/simulated_ads/simulated_ad_sdk.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/json_reader.h"

namespace platform {
namespace {

using nlohmann::json;
using Core = SimulatedAdSdk::Core;

// Game time is a sum of frame steps; this absorbs the rounding of that sum.
constexpr double kTimeSlack = 1e-6;

json extrasOf(const AdRequest& request) {
    json extras = json::object();
    for (const auto& [key, value] : request.extras) extras[key] = value;
    return extras;
}

// A request on its way back; it comes back at due.
struct PendingLoad {
    bool active = false;
    double due = 0;
};

class SimBanner : public BannerView {
public:
    SimBanner(std::weak_ptr<Core> core, std::string unit, BannerPosition edge)
        : core_(std::move(core)), unit_(std::move(unit)), edge_(edge) {}

    void load(const AdRequest& request) override;
    void show() override;
    void hide() override;
    void destroy() override;

    void comeBack(bool fill);
    bool drawn() const { return !destroyed_ && hasAd_ && visible_; }
    BannerPosition edge() const { return edge_; }
    PendingLoad pending;

    json event(const char* action) const {
        return {{"kind", "banner"}, {"action", action}, {"position", edge_ == BannerPosition::Top ? "top" : "bottom"},
                {"unit", unit_}};
    }

private:
    std::shared_ptr<Core> live() const { return destroyed_ ? nullptr : core_.lock(); }
    void record(json event) const;
    std::weak_ptr<Core> core_;
    std::string unit_;
    BannerPosition edge_;
    bool hasAd_ = false, visible_ = true, destroyed_ = false;
};

class SimInterstitial : public Interstitial, public std::enable_shared_from_this<SimInterstitial> {
public:
    SimInterstitial(std::weak_ptr<Core> core, std::string unit) : core_(std::move(core)), unit_(std::move(unit)) {}

    void load(const AdRequest& request) override;
    bool isLoaded() const override { return loaded_ && !destroyed_ && core_.lock(); }
    void show() override;
    void destroy() override;

    void comeBack(bool fill);
    void closedByPlayer();
    PendingLoad pending;

    json event(const char* action) const { return {{"kind", "interstitial"}, {"action", action}, {"unit", unit_}}; }

private:
    std::shared_ptr<Core> live() const { return destroyed_ ? nullptr : core_.lock(); }
    void record(json event) const;
    std::weak_ptr<Core> core_;
    std::string unit_;
    bool loaded_ = false, showing_ = false, destroyed_ = false;
};

// One video network's stock: it fetches an advert after starting and again after each showing.
struct VideoStock {
    int network;
    bool started = false, ready = false, showing = false;
    double fetchDue = 0;
    json event(const char* action) const { return {{"kind", "video"}, {"action", action}, {"network", network}}; }
};

class SimVideoOne : public VideoNetworkOne {
public:
    explicit SimVideoOne(Core& core) : core_(core) {}
    void start(const std::string& mediaId) override;
    bool canShow(const std::string& zoneId) const override;
    void show(const std::string& zoneId) override;

private:
    Core& core_;
};

class SimVideoTwo : public VideoNetworkTwo {
public:
    explicit SimVideoTwo(Core& core) : core_(core) {}
    bool isReady() const override;
    void show() override;

private:
    Core& core_;
};

// A full-screen advert on show: an interstitial, or a video of network 1 or 2.
struct FullScreen {
    std::shared_ptr<SimInterstitial> interstitial;
    int network = 0;
};

}  // namespace

struct SimulatedAdSdk::Core {
    Core(SimulatedAdSettings s, std::vector<std::string> f) : settings(s), faults(std::move(f)) {}
    SimulatedAdSettings settings;
    std::vector<std::string> faults;  // not told yet
    // The SDK keeps every banner until it is destroyed, handle or no handle.
    std::vector<std::shared_ptr<SimBanner>> banners;
    std::vector<std::shared_ptr<SimInterstitial>> interstitials;
    std::vector<FullScreen> showing;  // the last one lies on top
    VideoStock videos[2] = {{1}, {2}};
    SimVideoOne videoOne{*this};
    SimVideoTwo videoTwo{*this};
    bool pumped = false;
    engine::Engine* run = nullptr;  // where the clock is read and events and faults go

    double now() const { return run ? run->time() : 0; }
    void record(json event) const {
        if (run) run->trace().record("ads", std::move(event));
    }
    void fetch(VideoStock& v) { v.fetchDue = now() + settings.loadSeconds; }
    void close(size_t index);
};

namespace {

void SimBanner::record(json event) const {
    if (auto core = core_.lock()) core->record(std::move(event));
}

void SimInterstitial::record(json event) const {
    if (auto core = core_.lock()) core->record(std::move(event));
}

void SimBanner::load(const AdRequest& request) {
    auto core = live();
    if (!core) return;
    pending = {true, core->now() + core->settings.loadSeconds};
    json e = event("load");
    e["extras"] = extrasOf(request);
    record(std::move(e));
}

void SimBanner::show() {
    if (!live()) return;
    visible_ = true;
    record(event("show"));
}

void SimBanner::hide() {
    if (!live()) return;
    visible_ = false;
    record(event("hide"));
}

void SimBanner::destroy() {
    auto core = live();
    if (!core) return;
    destroyed_ = true;
    pending.active = false;
    record(event("destroy"));
    std::erase_if(core->banners, [this](const auto& b) { return b.get() == this; });
}

void SimBanner::comeBack(bool fill) {
    pending.active = false;
    if (fill) hasAd_ = true;
    record(event(fill ? "loaded" : "failed"));
}

void SimInterstitial::load(const AdRequest& request) {
    auto core = live();
    if (!core) return;
    loaded_ = false;
    pending = {true, core->now() + core->settings.loadSeconds};
    json e = event("load");
    e["extras"] = extrasOf(request);
    record(std::move(e));
}

void SimInterstitial::show() {
    auto core = live();
    if (!core || !loaded_ || showing_) return;
    loaded_ = false;  // an interstitial shows once
    showing_ = true;
    core->showing.push_back({shared_from_this(), 0});
    record(event("show"));
}

void SimInterstitial::destroy() {
    auto core = live();
    if (!core) return;
    auto self = shared_from_this();  // the SDK's list may hold the last reference
    destroyed_ = true;
    pending.active = false;
    showing_ = false;
    std::erase_if(core->showing, [this](const FullScreen& f) { return f.interstitial.get() == this; });
    std::erase_if(core->interstitials, [this](const auto& i) { return i.get() == this; });
    record(event("destroy"));
}

void SimInterstitial::comeBack(bool fill) {
    pending.active = false;
    loaded_ = fill;
    record(event(fill ? "loaded" : "failed"));
}

void SimInterstitial::closedByPlayer() {
    if (!showing_ || destroyed_) return;
    showing_ = false;
    record(event("closed"));
    deliverClosed();
}

void SimVideoOne::start(const std::string& mediaId) {
    VideoStock& v = core_.videos[0];
    json e = v.event("start");
    e["unit"] = mediaId;
    core_.record(std::move(e));
    if (v.started) return;
    v.started = true;
    core_.fetch(v);
}

bool SimVideoOne::canShow(const std::string&) const {
    const VideoStock& v = core_.videos[0];
    return v.ready && !v.showing;
}

void SimVideoOne::show(const std::string& zoneId) {
    VideoStock& v = core_.videos[0];
    if (!canShow(zoneId)) return;
    v.ready = false;
    v.showing = true;
    core_.showing.push_back({nullptr, 1});
    json e = v.event("show");
    e["unit"] = zoneId;
    core_.record(std::move(e));
}

bool SimVideoTwo::isReady() const {
    const VideoStock& v = core_.videos[1];
    return v.ready && !v.showing;
}

void SimVideoTwo::show() {
    VideoStock& v = core_.videos[1];
    if (!isReady()) return;
    v.ready = false;
    v.showing = true;
    core_.showing.push_back({nullptr, 2});
    core_.record(v.event("show"));
}

}  // namespace

void SimulatedAdSdk::Core::close(size_t index) {
    FullScreen closing = showing[index];
    showing.erase(showing.begin() + static_cast<std::ptrdiff_t>(index));
    if (closing.interstitial) {
        closing.interstitial->closedByPlayer();
        return;
    }
    VideoStock& v = videos[closing.network - 1];
    v.showing = false;
    fetch(v);
    record(v.event("closed"));
}

SimulatedAdSdk::SimulatedAdSdk(SimulatedAdSettings settings, std::vector<std::string> faults)
    : core_(std::make_shared<Core>(settings, std::move(faults))) {}
SimulatedAdSdk::~SimulatedAdSdk() = default;

void SimulatedAdSdk::reportTo(engine::Engine* run) {
    if (core_->run == run) return;
    core_->run = run;
    if (!run) return;
    for (const std::string& line : core_->faults) run->logError(line);
    core_->faults.clear();
}

std::shared_ptr<BannerView> SimulatedAdSdk::createBanner(const std::string& adUnit, BannerPosition position) {
    auto banner = std::make_shared<SimBanner>(core_, adUnit, position);
    core_->banners.push_back(banner);
    core_->record(banner->event("create"));
    return banner;
}

std::shared_ptr<Interstitial> SimulatedAdSdk::createInterstitial(const std::string& adUnit) {
    auto interstitial = std::make_shared<SimInterstitial>(core_, adUnit);
    core_->interstitials.push_back(interstitial);
    core_->record(interstitial->event("create"));
    return interstitial;
}

VideoNetworkOne& SimulatedAdSdk::videoNetworkOne() { return core_->videoOne; }
VideoNetworkTwo& SimulatedAdSdk::videoNetworkTwo() { return core_->videoTwo; }

void SimulatedAdSdk::pump(double now) {
    Core& c = *core_;
    if (!c.pumped) {
        // The second network is set up by the platform, before the game asks anything of it.
        c.pumped = true;
        c.videos[1].started = true;
        c.fetch(c.videos[1]);
    }
    const bool fill = c.settings.fill;
    auto due = [now](const PendingLoad& p) { return p.active && now + kTimeSlack >= p.due; };
    for (size_t i = 0; i < c.banners.size(); ++i)
        if (due(c.banners[i]->pending)) c.banners[i]->comeBack(fill);
    for (size_t i = 0; i < c.interstitials.size(); ++i)
        if (due(c.interstitials[i]->pending)) c.interstitials[i]->comeBack(fill);
    // The networks keep fetching until an advert comes.
    for (VideoStock& v : c.videos) {
        if (v.started && !v.ready && !v.showing && fill && now + kTimeSlack >= v.fetchDue) {
            v.ready = true;
            c.record(v.event("ready"));
        }
    }
}

ShownAdverts SimulatedAdSdk::shown() const {
    ShownAdverts s;
    for (const auto& b : core_->banners) {
        if (!b->drawn()) continue;
        (b->edge() == BannerPosition::Top ? s.topBanner : s.bottomBanner) = true;
    }
    for (const FullScreen& f : core_->showing) {
        if (f.interstitial) s.interstitial = true;
        else s.videoNetwork = f.network;
    }
    return s;
}

void SimulatedAdSdk::closeInterstitial() {
    for (size_t i = core_->showing.size(); i-- > 0;)
        if (core_->showing[i].interstitial) return core_->close(i);
}

void SimulatedAdSdk::closeVideo() {
    for (size_t i = core_->showing.size(); i-- > 0;)
        if (!core_->showing[i].interstitial) return core_->close(i);
}

bool SimulatedAdSdk::closeFullScreen() {
    if (core_->showing.empty()) return false;
    core_->close(core_->showing.size() - 1);
    return true;
}

void SimulatedAdSdk::setFill(bool fill) { core_->settings.fill = fill; }
void SimulatedAdSdk::setLoadSeconds(double seconds) { core_->settings.loadSeconds = std::max(0.0, seconds); }

std::unique_ptr<SimulatedAdSdk> makeSimulatedAdSdk(const std::optional<std::string>& settingsFile) {
    std::vector<std::string> faults;
    const SimulatedAdSettings settings = simulatedAdSettings(settingsFile, &faults);
    return std::make_unique<SimulatedAdSdk>(settings, std::move(faults));
}

SimulatedAdSettings simulatedAdSettings(const std::optional<std::string>& settingsFile,
                                        std::vector<std::string>* faults) {
    SimulatedAdSettings s;
    auto tellSetting = [faults](std::string line) {
        if (faults) faults->push_back(std::move(line));
    };
    if (!settingsFile) return s;
    const engine::Result<json> read = engine::readJson(*settingsFile);
    if (!read || !read->is_object()) return s;  // the game's own settings reader tells of a broken file
    const json& root = *read;
    const json ads = root.value("ads", json::object());
    auto value = [&](const char* key) { return ads.is_object() && ads.contains(key) ? ads[key] : json(); };
    if (const json fill = value("simulatedFill"); fill.is_boolean()) {
        s.fill = fill.get<bool>();
    } else {
        tellSetting("setting 'ads/simulatedFill' is missing or of the wrong kind");
    }
    const json seconds = value("simulatedLoadSeconds");
    if (!seconds.is_number()) {
        tellSetting("setting 'ads/simulatedLoadSeconds' is missing or of the wrong kind");
    } else if (double v = seconds.get<double>(); std::isfinite(v) && v >= 0) {
        s.loadSeconds = v;
    } else {
        tellSetting("setting 'ads/simulatedLoadSeconds' must be 0 or more seconds; using " +
                    std::to_string(s.loadSeconds));
    }
    return s;
}

}  // namespace platform
