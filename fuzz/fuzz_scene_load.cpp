// A scene file of fuzzed bytes loaded by the game as it runs, after the
// long-lived services, and played for a few frames with a touch in each.
#include <cstddef>
#include <cstdint>

#include "app/game_loop.h"
#include "fuzz/memory_assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::MemoryAssets assets;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string name = fuzz::sceneNameOf(bytes);
    assets.put("scenes/" + name + ".json", std::move(bytes));
    std::unique_ptr<app::GameRun> run = app::createGame(assets, engine::makeMemoryPreferences());
    engine::Engine& e = *run->engine;
    e.trace().enabled = true;
    // The real services scene always loads; a fuzzed one may not.
    if (!app::bootServices(e) && name != app::kServicesScene) __builtin_trap();
    if (e.loadSceneNow(name)) {
        for (int i = 0; i < 4; ++i) {
            const engine::Vec2 p{270.0f * static_cast<float>(i % 4) + 135, 480.0f * static_cast<float>(i) + 240};
            e.queuePointer({engine::PointerEvent::Kind::Down, p});
            e.queuePointer({engine::PointerEvent::Kind::Up, p});
            app::frame(e, 1.0 / 60);
        }
    }
    // Whatever went wrong was logged as lines a dump can carry.
    (void)e.trace().take("log").dump();
    return 0;
}
