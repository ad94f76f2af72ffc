#pragma once
// The dictionary of a room's progress flags, level data in the room's folder
// (rooms/room1/flags.json): for every index in use, what it stands for and
// which operations set, clear and read it. The game never reads it; the tests
// hold the rules against it. Handler tables are checked
// against these names, so every name is qualified: "Type.Operation" for a named
// operation, "Type:awake" / "Type:start" / "Type:update" / "Type:resume" for a
// component acting at that moment of its life.
#include <string>
#include <vector>

#include "engine/result.h"

namespace game {

struct FlagUse {
    int flag;             // progress flag index
    std::string meaning;  // what the flag stands for
    std::vector<std::string> setBy, clearedBy, readBy;
};

struct FlagMap {
    std::vector<FlagUse> uses;  // every index in use, ascending

    const FlagUse* use(int flag) const;  // nullptr for an index not in use
    bool inUse(int flag) const { return use(flag) != nullptr; }
};

// A broken file: one line naming the file and the entry.
engine::Result<FlagMap> readFlagMap(const std::string& text, const std::string& file);

}  // namespace game
