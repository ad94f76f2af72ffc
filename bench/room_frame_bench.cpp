// One headless frame of the room scene with every per-frame component running.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "game/game.h"
#include "game/state/flag_stores.h"
#include "platform/headless/headless_platform.h"

namespace {

void BM_RoomFrame(benchmark::State& state) {
    platform::HeadlessPlatform platform(true);
    auto prefs = engine::makeMemoryPreferences();
    engine::Engine engine(game::gameTypes(), platform, *prefs, {ONEROOM_ASSET_ROOT});
    if (!engine.loadSceneNow("services") || !engine.loadSceneNow("room1")) {
        state.SkipWithError("the room scene does not load");
        return;
    }
    // A game in progress: some items held, some pictures changed.
    for (int f : {1, 2, 3, 5, 78, 81, 85, 89, 102, 114, 115, 116, 121, 131}) game::setFlag(f, true);
    for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60);
    for (auto _ : state) engine.frame(1.0 / 60);
}
BENCHMARK(BM_RoomFrame);

}  // namespace
