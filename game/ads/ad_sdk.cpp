#include "game/ads/ad_sdk.h"

#include "engine/engine.h"
#include "game/ads/simulated_ad_sdk.h"

namespace game {
namespace {

struct InstalledSdk {
    std::unique_ptr<AdSdk> sdk;
    bool builtIn = false;  // the simulation made here rather than installed from outside
    const engine::Engine* engine = nullptr;
    double lastSeen = 0;
};

InstalledSdk& installed() {
    static InstalledSdk in;
    return in;
}

}  // namespace

AdSdk& adSdk() {
    InstalledSdk& in = installed();
    if (!engine::Engine::exists()) {
        if (!in.sdk) in.sdk = std::make_unique<SimulatedAdSdk>();
        return *in.sdk;
    }
    // The built-in simulation lasts one run of an engine: a new engine, or a
    // clock that went back, starts it afresh, as a phone starts a new process.
    const engine::Engine& e = engine::Engine::current();
    if (!in.sdk || (in.builtIn && (&e != in.engine || e.time() < in.lastSeen))) {
        in.sdk = makeConfiguredSimulatedAdSdk();
        in.builtIn = true;
    }
    in.engine = &e;
    in.lastSeen = e.time();
    return *in.sdk;
}

void installAdSdk(std::unique_ptr<AdSdk> sdk) {
    InstalledSdk& in = installed();
    in.sdk = std::move(sdk);
    in.builtIn = false;
}

}  // namespace game
