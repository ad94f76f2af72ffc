/*
 * Gives tests one shared, parsed copy of room1's flag map, and throws the reader's error if the
 * file cannot be parsed.
 */
#pragma once
// room1's flag meanings, read once from its folder (rooms/room1/flags.json).
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/state/flag_map.h"

namespace testing_support {

inline const game::FlagMap& room1Flags() {
    // If the read throws, the static stays uninitialised and the next call tries again.
    static const game::FlagMap map = [] {
        const std::string file = std::string(ONEROOM_ASSET_ROOT) + "/../rooms/room1/flags.json";
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        engine::Result<game::FlagMap> read = game::readFlagMap(text.str(), file);
        if (!read) throw std::runtime_error(read.error());
        return *read;
    }();
    return map;
}

}  // namespace testing_support
