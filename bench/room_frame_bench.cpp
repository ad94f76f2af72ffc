// One headless frame of the room scene with every per-frame component running
// and its draw list brought up to date, the draw list alone, and a dial's tap
// reaching its handler. The kept list is measured beside the list made from
// the object tree every frame, as the engine made it before it kept one, in
// the same run; and in a room of a hundred times the objects.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/draw_list_builder.h"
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

namespace fs = std::filesystem;

// An asset folder like the shipped one whose room holds 99 more copies of its
// room area (the strips of views and close-ups, with their pictures and
// hotspots) without components, over the first, each copy's views and
// close-ups further along its strips than the first's, so the screen is the
// same: a hundred times the objects, and a walk that meets every copy's
// strips and passes over their views one by one.
const std::string& bigRoomAssets() {
    static const std::string root = [] {
        const fs::path shipped = ONEROOM_ASSET_ROOT;
        const fs::path folder = fs::temp_directory_path() / "oneroom-bench-big-room";
        fs::remove_all(folder);
        fs::create_directories(folder / "scenes");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), folder / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "scenes"))
            if (entry.path().filename() != "room1.json")
                fs::create_symlink(entry.path(), folder / "scenes" / entry.path().filename());
        nlohmann::json room = nlohmann::json::parse(std::ifstream(shipped / "scenes" / "room1.json"));
        nlohmann::json& objects = room["objects"];
        const nlohmann::json area = objects.at(0);  // RoomArea
        auto copy = [](auto& self, nlohmann::json o, const std::string& prefix) -> nlohmann::json {
            o["name"] = prefix + o["name"].get<std::string>();
            o.erase("components");
            if (o.contains("button")) o["button"] = nlohmann::json::object();
            if (o.contains("children"))
                for (auto& child : o["children"]) child = self(self, child, prefix);
            return o;
        };
        for (int k = 1; k < 100; ++k) {
            nlohmann::json c = copy(copy, area, "Copy" + std::to_string(k) + ".");
            for (auto& strip : c["children"])
                for (auto& place : strip["children"]) place["pos"][0] = place["pos"][0].get<double>() + 600000.0 * k;
            objects.push_back(c);
        }
        std::ofstream(folder / "scenes" / "room1.json") << room.dump();
        return folder.string();
    }();
    return root;
}

size_t objectCount(const engine::GameObject& o) {
    size_t n = 1;
    for (const auto& child : o.children()) n += objectCount(*child);
    return n;
}

// The room of a game in progress (some items held, some pictures changed), warmed up.
struct Room {
    explicit Room(const std::string& assets = ONEROOM_ASSET_ROOT) : platform({assets, true}) {}
    platform::HeadlessPlatform platform;
    std::unique_ptr<engine::Preferences> prefs = engine::makeMemoryPreferences();
    engine::Engine engine{game::gameTypes(), platform, *prefs};

    bool open() {
        if (!engine.loadSceneNow("services") || !engine.loadSceneNow("room1")) return false;
        for (int f : {1, 2, 3, 5, 78, 81, 85, 89, 102, 114, 115, 116, 121, 131}) game::setFlag(engine, f, true);
        for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60);
        return true;
    }
    size_t objects() const {
        size_t n = 0;
        for (const auto& root : engine.roots()) n += objectCount(*root);
        return n;
    }
};

// Arg 0: the kept list (made again only on a change); 1: made from the tree every frame.
// Arg 1: the room, or the room of a hundred times the objects. Arg 2: each
// frame moves the inventory bar a point (a change), or nothing changes.
void BM_RoomFrame(benchmark::State& state) {
    const bool fromTree = state.range(0) == 1, big = state.range(1) == 1, moving = state.range(2) == 1;
    Room room(big ? bigRoomAssets() : ONEROOM_ASSET_ROOT);
    engine::GameObject* bar = room.open() ? room.engine.find("InventoryBar") : nullptr;
    if (!bar) {
        state.SkipWithError("the room scene does not load");
        return;
    }
    room.engine.setDrawListUpkeep(fromTree ? engine::DrawListUpkeep::FromTree : engine::DrawListUpkeep::Kept);
    const long before = g_allocations;
    const uint64_t madeBefore = room.engine.drawListsMade();
    const engine::Vec3 at = bar->localPosition;
    bool aside = false;
    for (auto _ : state) {
        if (moving) bar->setLocalPosition({at.x + ((aside = !aside) ? 1 : 0), at.y, at.z});
        room.engine.frame(1.0 / 60);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(g_allocations - before) / frames);
    state.counters["lists/frame"] = static_cast<double>(room.engine.drawListsMade() - madeBefore) / frames;
    state.counters["draw items"] = static_cast<double>(room.engine.drawList().items.size());
    state.counters["objects"] = static_cast<double>(room.objects());
    state.SetLabel(std::string(fromTree ? "from the tree every frame" : "kept") + (big ? ", 100x objects" : "") +
                   (moving ? ", a change every frame" : ", nothing changes"));
}
BENCHMARK(BM_RoomFrame)->ArgsProduct({{0, 1}, {0, 1}, {0, 1}});

// Making the draw list alone, as a change makes it: one walk of the records,
// beside one walk of the tree.
void BM_RoomDrawList(benchmark::State& state) {
    const bool fromTree = state.range(0) == 1, big = state.range(1) == 1;
    Room room(big ? bigRoomAssets() : ONEROOM_ASSET_ROOT);
    if (!room.open()) {
        state.SkipWithError("the room scene does not load");
        return;
    }
    engine::DrawList list;
    engine::DrawRecords records;
    records.update(room.engine.roots());
    const std::vector<engine::GuiCommand> noGui;
    const engine::Vec2 pixels = room.platform.screenSize();
    for (auto _ : state) {
        if (fromTree) {
            engine::buildDrawListFromTree(list, room.engine.roots(), noGui, pixels);
        } else {
            engine::buildDrawList(list, records, noGui, pixels);
        }
        benchmark::DoNotOptimize(list.digest);
    }
    state.SetLabel(std::string(fromTree ? "the tree" : "the records") + (big ? ", 100x objects" : ""));
}
BENCHMARK(BM_RoomDrawList)->ArgsProduct({{0, 1}, {0, 1}});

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
