// The window player's pictures measured on the room's 200 shipped views
// (1080 × 1080 WebP), in a phone-sized window (1080 × 1920, so views are shown
// at their own size) on SDL's software renderer. Run by bench/picture_bench.sh;
// each mode prints one JSON line.
//
//   picture_frames make DIR     links DIR/assets (the game's assets) and
//                               DIR/bare (the same, no views or close-ups)
//   picture_frames ahead ASSETS a move to a neighbouring view never shown:
//                               the frame's time with the view decoded ahead,
//                               and without, taking turns
//   picture_frames walk ASSETS  every view twice round, each asked for ahead
//                               one step before: decodes per round, peak memory
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/game.h"
#include "game/state/flag_stores.h"
#include "platform/sdl/sdl_platform.h"

namespace {

namespace fs = std::filesystem;
constexpr int kViews = 200;
constexpr int kSide = 1080;
constexpr double kDt = 1.0 / 60;

[[noreturn]] void die(const std::string& why) {
    std::fprintf(stderr, "picture_frames: %s\n", why.c_str());
    std::exit(2);
}

std::string viewName(int v) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d", v);
    return name;
}

// DIR/assets is the game's own assets with the shipped pictures; DIR/bare the
// same without the room's views and close-ups, the baseline of the walk.
void make(const fs::path& dir) {
    const fs::path real = fs::absolute(ONEROOM_ASSET_ROOT);
    fs::create_directories(dir);
    fs::create_directory_symlink(real, dir / "assets");
    fs::create_directories(dir / "bare" / "art");
    for (const auto& entry : fs::directory_iterator(real)) {
        if (entry.path().filename() != "art") fs::create_directory_symlink(entry.path(), dir / "bare" / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(real / "art")) {
        const std::string name = entry.path().filename().string();
        if (name != "room" && name != "closeup") fs::create_directory_symlink(entry.path(), dir / "bare" / "art" / name);
    }
}

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The room as a player finds it after the first visit: the window, the engine, the scene.
struct Room {
    std::unique_ptr<platform::SdlPlatform> window;
    std::unique_ptr<engine::Preferences> prefs;
    std::unique_ptr<engine::Engine> engine;

    explicit Room(const std::string& assets) {
        platform::SdlOptions options;
        options.assetRoot = assets;
        options.scripted = true;
        options.windowWidth = kSide;
        options.windowHeight = 1920;
        auto opened = platform::SdlPlatform::open(options);
        if (!opened) die("no window: " + opened.error());
        window = *std::move(opened);
        prefs = engine::makeMemoryPreferences();
        engine = std::make_unique<engine::Engine>(game::gameTypes(), *window, *prefs);
        if (!engine->loadSceneNow("services") || !engine->loadSceneNow("room1")) die("the room does not load");
        game::setFlag(*engine, 157, true);  // the first-visit windows were seen
        game::setFlag(*engine, 158, true);
        if (!engine->loadSceneNow("room1")) die("the room does not load");
        frames(60);
        window->pictures().settle();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kDt);
    }
    void show(int view) {
        engine::HandlerBinding b{"Moves", "STAGE" + viewName(view), std::nullopt, ""};
        if (const engine::Result<void> called = engine->callHandler(b, nullptr, std::nullopt); !called) die(called.error());
    }
    engine::GameObject& viewObject(int view) {
        engine::GameObject* o = engine->find("View" + viewName(view));
        if (!o) die("no object View" + viewName(view));
        return *o;
    }
    platform::PictureCache& pictures() { return window->pictures(); }
};

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

int ahead(const std::string& assets) {
    Room room(assets);
    constexpr int kMoves = 60;
    std::vector<double> withAhead, without, shown;
    for (int k = 0; k < kMoves; ++k) {
        // The baseline's moves come first, all without decoding ahead (the room
        // itself asks ahead for what one tap leads to), among views far from
        // the first one, whose neighbours were asked for as the room opened.
        const bool prepared = k >= kMoves / 2;
        const int next = prepared ? 2 + k : 100 + k;  // never shown before
        room.pictures().decodeAhead(prepared);
        if (prepared) room.engine->preparePictures(room.viewObject(next));
        // The player looks at the view before tapping: the workers finish meanwhile.
        room.pictures().settle();
        room.frames(2);
        const uint64_t decodesBefore = room.pictures().stats().decodes;
        const auto t0 = Clock::now();
        room.show(next);
        room.frames(1);
        double ms = msSince(t0);
        if (!prepared && room.pictures().stats().decodes == decodesBefore) die("the view's picture was not decoded");
        (prepared ? withAhead : without).push_back(ms);
        // Back to the view before, its picture long uploaded: the floor of such a frame.
        room.frames(2);
        const auto t1 = Clock::now();
        room.show(next - 1);
        room.frames(1);
        shown.push_back(msSince(t1));
        room.show(next);
        room.frames(2);
    }
    room.pictures().decodeAhead(true);
    std::printf("{\"ahead_median_ms\": %.2f, \"ahead_max_ms\": %.2f, \"cold_median_ms\": %.2f, \"cold_max_ms\": %.2f, "
                "\"shown_median_ms\": %.2f, \"moves\": %d, \"waits\": %llu}\n",
                median(withAhead), *std::max_element(withAhead.begin(), withAhead.end()), median(without),
                *std::max_element(without.begin(), without.end()), median(shown), kMoves,
                static_cast<unsigned long long>(room.pictures().stats().waits));
    return 0;
}

int walk(const std::string& assets) {
    Room room(assets);
    const double startMb = peakRssMb();
    uint64_t decodes[2] = {}, lostBefore[2] = {};
    std::vector<double> frameMs;
    for (int round = 0; round < 2; ++round) {
        const uint64_t d0 = room.pictures().stats().decodes;
        for (int v = 1; v <= kViews; ++v) {
            // Asked for one tap ahead, as the room does; a view not held then must be decoded again.
            const int next = v % kViews + 1;
            if (!room.pictures().holds("room/v" + viewName(next))) ++lostBefore[round];
            room.engine->preparePictures(room.viewObject(next));
            const auto t0 = Clock::now();
            room.show(v);
            room.frames(1);
            frameMs.push_back(msSince(t0));
            room.frames(1);
        }
        room.pictures().settle();
        decodes[round] = room.pictures().stats().decodes - d0;
    }
    const auto& s = room.pictures().stats();
    std::printf("{\"peak_rss_mb\": %.1f, \"start_rss_mb\": %.1f, \"decodes_round1\": %llu, \"decodes_round2\": %llu, "
                "\"not_held_round2\": %llu, \"evictions\": %llu, \"held_mb\": %.1f, \"budget_mb\": %.1f, "
                "\"frame_median_ms\": %.2f}\n",
                peakRssMb(), startMb, static_cast<unsigned long long>(decodes[0]),
                static_cast<unsigned long long>(decodes[1]), static_cast<unsigned long long>(lostBefore[1]),
                static_cast<unsigned long long>(s.evictions), static_cast<double>(room.pictures().bytes()) / (1 << 20),
                static_cast<double>(room.pictures().budget()) / (1 << 20), median(frameMs));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) die("usage: picture_frames make DIR | ahead ASSETS | walk ASSETS");
    const std::string mode = argv[1];
    if (mode == "make") {
        make(argv[2]);
        return 0;
    }
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (mode == "ahead") return ahead(argv[2]);
    if (mode == "walk") return walk(argv[2]);
    die("unknown mode '" + mode + "'");
}
