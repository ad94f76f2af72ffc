// A hint table of fuzzed bytes, read as the hint guide reads it, then asked
// for the step of a few sets of flags.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/frontend/hint_guide.h"
#include "game/state/flag_stores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::Result<game::HintTable> read =
        game::parseHintTable(std::string(reinterpret_cast<const char*>(data), size), "room1.hints.json");
    // Either a table or one line of fault.
    if (!read) {
        if (read.error().empty() || read.error().find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    const game::HintTable& table = *read;
    std::vector<bool> flags(game::kProgressFlagCount, false);
    for (int pass = 0; pass < 4; ++pass) {
        if (const game::HintStep* step = table.stepFor(flags))
            if (step < table.steps.data() || step >= table.steps.data() + table.steps.size()) __builtin_trap();
        for (size_t f = 0; f < flags.size(); ++f) flags[f] = (f * 7 + static_cast<size_t>(pass)) % 3 == 0;
    }
    // Every key the table holds finds a step.
    for (const auto& [key, step] : table.at)
        if (step < 0 || static_cast<size_t>(step) >= table.steps.size()) __builtin_trap();
    return 0;
}
