// A script of fuzzed bytes through the scripted player, on the real scenes.
// Scripts asking for long runs are set aside: the player runs them, only slowly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "app/game_loop.h"
#include "app/script_player.h"
#include "fuzz/memory_assets.h"

namespace {

// A script whose frames add up to more than a couple of hundred. Frame times
// the player refuses (below 0.0001 s) stay in: refusing them is under test.
bool long_run(const std::string& script) {
    std::istringstream lines(script);
    double dt = 1.0 / 60, frames = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string word, arg;
        in >> word >> arg;
        if (word != "frames" && word != "seconds" && word != "dt") continue;
        const double v = std::strtod(arg.c_str(), nullptr);
        if (!(v == v)) continue;  // not a number: the player refuses it
        if (word == "dt") {
            if (v >= 1e-4 && v < 0.01) return true;
            if (v >= 0.01) dt = v;
        }
        if (word == "frames") frames += v;
        if (word == "seconds") frames += v / dt;
        if (frames > 200) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (long_run(script)) return -1;
    fuzz::MemoryAssets assets(fuzz::smallRoomAssets());
    std::unique_ptr<app::GameRun> run = app::createGame(assets, engine::makeMemoryPreferences());
    std::ostringstream out, err;
    std::istringstream in(script);
    app::ScriptPlayer player(*run->engine, out);
    const int code = player.run(in, "fuzz.script", err);
    if (code < 0 || code > 2) __builtin_trap();
    // A failing run says why in one line; every dump is one line of JSON.
    if (code != 0 && err.str().find('\n') != err.str().size() - 1) __builtin_trap();
    std::istringstream dumps(out.str());
    for (std::string line; std::getline(dumps, line);)
        if (!nlohmann::json::accept(line)) __builtin_trap();
    return 0;
}
