// A script of fuzzed bytes through the scripted player, on the real scenes.
// Scripts asking for long runs are set aside: the player runs them, only slowly.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "app/game_loop.h"
#include "app/script_player.h"
#include "fuzz/memory_assets.h"

namespace {

// A script that would run more than a few hundred frames.
bool long_run(const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string word, arg;
        in >> word >> arg;
        if (word != "frames" && word != "seconds" && word != "dt") continue;
        char* end = nullptr;
        const double v = std::strtod(arg.c_str(), &end);
        if (!(v < (word == "frames" ? 300 : word == "seconds" ? 5 : 0.1))) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::MemoryAssets assets;
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (long_run(script)) return -1;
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
