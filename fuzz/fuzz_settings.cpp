// A configuration file (config/settings.json) of fuzzed bytes, read by the
// game's settings and by the simulated advertising SDK.
#include <cstddef>
#include <cstdint>

#include "app/game_loop.h"
#include "fuzz/memory_assets.h"
#include "game/state/settings.h"
#include "platform/simulated_ads/simulated_ad_sdk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::MemoryAssets assets;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)platform::simulatedAdSettings(bytes);
    assets.put("config/settings.json", std::move(bytes));
    // A fresh run reads the file anew.
    std::unique_ptr<app::GameRun> run = app::createGame(assets, engine::makeMemoryPreferences());
    engine::Engine& e = *run->engine;
    for (const char* path : {"links/privacyPolicyEnglish", "links", "ads/banner/top", "", "/", "~", "ads/0"}) {
        (void)game::settingText(e, path);
        (void)game::settingNumber(e, path, 0);
        (void)game::settingFlag(e, path, false);
    }
    return 0;
}
