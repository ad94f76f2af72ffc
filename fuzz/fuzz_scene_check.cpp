// A scene file of fuzzed bytes through `oneroom --check`: the real fragments
// and level data beside it, its pictures known by name.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "app/scene_check.h"
#include "fuzz/memory_assets.h"
#include "game/game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::MemoryAssets assets;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string file = fuzz::sceneNameOf(bytes) + ".json";
    assets.put("scenes/" + file, std::move(bytes));
    assets.listOnly({file});
    std::ostringstream out, err;
    const int code = app::checkScenes(assets, game::gameTypes(), out, err);
    // Either a pass or one line of fault.
    const std::string said = code == 0 ? out.str() : err.str();
    if (said.empty() || said.find('\n') != said.size() - 1) __builtin_trap();
    return 0;
}
