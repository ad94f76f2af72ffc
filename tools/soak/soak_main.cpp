// oneroom_soak: the whole game for many frames under a random player, the
// game's rules checked after every frame. A broken rule prints the seed, the
// frame and the last actions (scripted-player lines) and exits 1; memory is
// measured after a warm-up and at the end, and growth beyond a bound fails too.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>

#include "app/command_line.h"
#include "app/game_loop.h"
#include "platform/headless/headless_platform.h"
#include "tools/soak/memory.h"
#include "tools/soak/monkey.h"

#ifndef ONEROOM_ASSET_ROOT
#define ONEROOM_ASSET_ROOT "assets"
#endif
#ifndef ONEROOM_WALKTHROUGH
#define ONEROOM_WALKTHROUGH "tests/scripts/walkthrough.script"
#endif

namespace {

// For a crash: the seed and the last actions, told before the process dies.
const soak::Monkey* crashMonkey = nullptr;
uint64_t crashSeed = 0;
using Handler = void (*)(int);
Handler previousSegv = SIG_DFL, previousAbort = SIG_DFL;

void onCrash(int signal) {
    // Not async-signal-safe, and need not be: the process is lost either way, and this is its last word.
    std::signal(SIGSEGV, previousSegv);
    std::signal(SIGABRT, previousAbort);
    if (crashMonkey)
        std::fprintf(stdout, "soak: CRASHED (signal %d) at frame %llu; replay with --seed %llu; the last actions:\n%s",
                     signal, static_cast<unsigned long long>(crashMonkey->counts().frames),
                     static_cast<unsigned long long>(crashSeed), crashMonkey->history().c_str());
    std::fflush(stdout);
    // Returning runs the fault again under the handler before ours (a sanitizer's report, or the default death).
    if (signal == SIGABRT) std::raise(SIGABRT);
}

// Every scene left alone, once settled, runs frames that allocate nothing. The splash is looked at
// before its change to the next scene; the others after their adverts and covers have come and gone.
bool idleFramesAllocateNothing(const std::string& assets, const std::string& room) {
    struct Window {
        std::string scene;
        int settle, measure;
    } windows[] = {
        {"splash", 30, 60}, {"gdpr", 1200, 600}, {"title", 1200, 600}, {room, 1200, 600}, {"ending1", 1200, 600}};
    bool quiet = true;
    std::printf("idle frames:");
    for (const Window& w : windows) {
        platform::HeadlessPlatform platform({assets, true});
        auto run = app::createGame(platform, engine::makeMemoryPreferences());
        if (!app::bootServices(*run->engine, room) || !run->engine->loadSceneNow(w.scene)) {
            std::printf(" %s does not load\n", w.scene.c_str());
            return false;
        }
        for (int i = 0; i < w.settle; ++i) app::frame(*run->engine, 1.0 / 60);
        const uint64_t before = soak::memoryNow().allocations;
        for (int i = 0; i < w.measure; ++i) app::frame(*run->engine, 1.0 / 60);
        const uint64_t made = soak::memoryNow().allocations - before;
        std::printf(" %s %llu", w.scene.c_str(), static_cast<unsigned long long>(made));
        quiet = quiet && made == 0;
    }
    std::printf(" allocations (splash over 60 frames, the others over 600)\n");
    return quiet;
}

void printMemory(const char* when, const soak::MemoryUse& m) {
    std::printf("memory %s: resident %.1f MiB, heap %lld blocks, %.2f MiB live\n", when, m.residentMiB,
                static_cast<long long>(m.liveBlocks), static_cast<double>(m.liveBytes) / (1024.0 * 1024.0));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"oneroom_soak: the game under a random player, its rules checked every frame"};
    uint64_t seed = std::random_device{}();
    uint64_t frames = 1'000'000;
    size_t history = 40;
    double growthMiB = 4;
    std::string assets = ONEROOM_ASSET_ROOT, walkthroughPath = ONEROOM_WALKTHROUGH, room = game::kFirstRoom;
    cli.add_option("--seed", seed, "Seed of the random player (default: a fresh one, printed)");
    cli.add_option("--frames", frames, "Frames to play");
    cli.add_option("--history", history, "Actions printed before a broken rule");
    cli.add_option("--max-growth", growthMiB,
                   "Growth of the live heap's peak, first fifth of the run to the last, that fails it (MiB)");
    cli.add_option("--assets", assets, "Asset folder")->check(CLI::ExistingDirectory);
    cli.add_option("--walkthrough", walkthroughPath,
                   "A whole game as a script, walked part way now and then ('' for none; room1's by default)");
    cli.add_option("--room", room, "The room the title starts (default: room1)");
    if (std::optional<int> code = app::parseCommandLine(cli, argc, argv)) return *code;
    {
        platform::HeadlessPlatform files({assets, true});
        if (const std::string why = app::roomFault(files, room); !why.empty()) {
            std::fprintf(stderr, "soak: %s\n", why.c_str());
            return 2;
        }
    }
    // room1's walkthrough means nothing in another room.
    if (room != game::kFirstRoom && cli.count("--walkthrough") == 0) walkthroughPath.clear();

    std::vector<std::string> walkthrough;
    if (!walkthroughPath.empty()) {
        std::ifstream in(walkthroughPath);
        if (!in) {
            std::fprintf(stderr, "soak: %s: cannot be read\n", walkthroughPath.c_str());
            return 2;
        }
        for (std::string line; std::getline(in, line);) walkthrough.push_back(line);
    }

    if (!idleFramesAllocateNothing(assets, room)) {
        std::printf("soak: FAILED: a scene's idle frames allocate\n");
        return 1;
    }
    std::printf("soak: seed %llu, %llu frames\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(frames));
    std::fflush(stdout);
    soak::Monkey monkey(assets, seed, history, std::move(walkthrough), room);
    crashMonkey = &monkey;
    crashSeed = seed;
    previousSegv = std::signal(SIGSEGV, onCrash);
    previousAbort = std::signal(SIGABRT, onCrash);
    if (!monkey.start()) {
        std::fprintf(stderr, "soak: the first scene could not be loaded from %s\n", assets.c_str());
        return 2;
    }
    // What the heap holds depends on the scene of the moment, so a leak shows as the peak rising: the
    // peak over the first fifth of the run (after a warm-up that fills caches) against the last fifth.
    const uint64_t warmUp = std::min<uint64_t>(frames / 20, 10'000), fifth = frames / 5;
    soak::MemoryUse first{};
    int64_t earlyPeak = 0, latePeak = 0;
    const auto began = std::chrono::steady_clock::now();
    for (uint64_t f = 0; f < frames; ++f) {
        if (f == warmUp) {
            first = soak::memoryNow();
            printMemory("after warm-up", first);
        }
        if (f >= warmUp && f % 256 == 0) {
            const int64_t live = soak::memoryNow().liveBytes;
            if (f < warmUp + fifth) earlyPeak = std::max(earlyPeak, live);
            if (f >= frames - fifth) latePeak = std::max(latePeak, live);
        }
        const std::string fault = monkey.frame();
        if (!fault.empty()) {
            std::printf("soak: FAILED at frame %llu in scene '%s': %s\n",
                        static_cast<unsigned long long>(monkey.counts().frames), monkey.scene().c_str(), fault.c_str());
            std::printf("soak: replay with --seed %llu; the last actions:\n%s", static_cast<unsigned long long>(seed),
                        monkey.history().c_str());
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const soak::MemoryUse last = soak::memoryNow();
    printMemory("at the end", last);
    const soak::Counts& c = monkey.counts();
    std::printf(
        "soak: %llu frames in %.1f s (%.0f frames/s): %llu taps, %llu drags, %llu back keys, %llu pauses, "
        "%llu network changes, %llu language changes, %llu advert fill changes, %llu scene jumps, "
        "%llu restarts after quitting, %llu walks part way through the game, %llu presses held\n",
        static_cast<unsigned long long>(c.frames), seconds, static_cast<double>(c.frames) / seconds,
        static_cast<unsigned long long>(c.taps), static_cast<unsigned long long>(c.drags),
        static_cast<unsigned long long>(c.backs), static_cast<unsigned long long>(c.pauses),
        static_cast<unsigned long long>(c.networkChanges), static_cast<unsigned long long>(c.languageChanges),
        static_cast<unsigned long long>(c.fillChanges), static_cast<unsigned long long>(c.sceneJumps),
        static_cast<unsigned long long>(c.restarts), static_cast<unsigned long long>(c.walks),
        static_cast<unsigned long long>(c.holds));
    const soak::Reach& reach = monkey.reach();
    std::printf("soak: reached");
    for (const auto& [scene, sampled] : reach.sceneFrames)
        std::printf(" %s %.0f%%", scene.c_str(),
                    100.0 * 16 * static_cast<double>(sampled) / static_cast<double>(c.frames));
    std::printf(
        "; %zu views, %zu close-ups, %zu progress flags ever set; two items or more in hand %.0f%% of the time\n",
        reach.views.size(), reach.closeups.size(), reach.flags.size(),
        100.0 * 16 * static_cast<double>(reach.severalInHand) / static_cast<double>(c.frames));
    const double growth = static_cast<double>(latePeak - earlyPeak) / (1024.0 * 1024.0);
    std::printf("memory: %.1f allocations a frame after warm-up (taps, loads and the soak's own bookkeeping)\n",
                static_cast<double>(last.allocations - first.allocations) / static_cast<double>(frames - warmUp));
    std::printf("memory: live heap peak %.2f MiB in the first fifth, %.2f MiB in the last\n",
                static_cast<double>(earlyPeak) / (1024.0 * 1024.0), static_cast<double>(latePeak) / (1024.0 * 1024.0));
    if (growth > growthMiB) {
        std::printf("soak: FAILED: the live heap's peak grew by %.2f MiB (more than %.2f); seed %llu\n", growth,
                    growthMiB, static_cast<unsigned long long>(seed));
        return 1;
    }
    std::printf("soak: passed\n");
    return 0;
}
