// One headless frame of the room scene with every per-frame component running
// and its draw list made, the draw list alone, and a dial's tap reaching its handler.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/engine.h"
#include "game/game.h"
#include "game/state/flag_stores.h"
#include "platform/headless/headless_platform.h"

// Counts heap allocations, so the benchmark also shows that a frame makes none.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long> g_allocations{0};
void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The room of a game in progress (some items held, some pictures changed), warmed up.
struct Room {
    platform::HeadlessPlatform platform{{ONEROOM_ASSET_ROOT, true}};
    std::unique_ptr<engine::Preferences> prefs = engine::makeMemoryPreferences();
    engine::Engine engine{game::gameTypes(), platform, *prefs};

    bool open() {
        if (!engine.loadSceneNow("services") || !engine.loadSceneNow("room1")) return false;
        for (int f : {1, 2, 3, 5, 78, 81, 85, 89, 102, 114, 115, 116, 121, 131}) game::setFlag(engine, f, true);
        for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60);
        return true;
    }
};

void BM_RoomFrame(benchmark::State& state) {
    Room room;
    if (!room.open()) {
        state.SkipWithError("the room scene does not load");
        return;
    }
    const long before = g_allocations;
    for (auto _ : state) room.engine.frame(1.0 / 60);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations()));
    state.counters["draw items"] = static_cast<double>(room.engine.drawList().items.size());
}
BENCHMARK(BM_RoomFrame);

// Making the draw list alone: one walk of the room's tree, as each touch makes it again.
void BM_RoomDrawList(benchmark::State& state) {
    Room room;
    if (!room.open()) {
        state.SkipWithError("the room scene does not load");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(room.engine.rebuildDrawList().digest);
}
BENCHMARK(BM_RoomDrawList);

// A dial's tap: its binding as the scene read it (type and method found then),
// beside the same binding found by name, as a binding made at run time is.
void BM_DialTap(benchmark::State& state) {
    Room room;
    engine::GameObject* dial = room.open() ? room.engine.find("Lock4Dial02") : nullptr;
    if (!dial || !dial->button || dial->button->onClick.empty()) {
        state.SkipWithError("the room has no Lock4Dial02 button");
        return;
    }
    engine::HandlerBinding binding = dial->button->onClick.front();
    if (state.range(0) == 1) binding.boundType = nullptr, binding.boundMethod = nullptr;
    for (auto _ : state) benchmark::DoNotOptimize(room.engine.callHandler(binding, dial, std::nullopt));
    state.SetLabel(state.range(0) == 0 ? "bound when read" : "found by name");
}
BENCHMARK(BM_DialTap)->Arg(0)->Arg(1);

}  // namespace
