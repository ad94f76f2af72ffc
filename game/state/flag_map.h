#pragma once
// The dictionary of progress flags: for every index in use, what it stands for
// and which operations set, clear and read it. Handler tables are checked
// against these names, so every name is qualified: "Type.Operation" for a named
// operation, "Type:awake" / "Type:start" / "Type:update" / "Type:resume" for a
// component acting at that moment of its life.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct FlagUse {
    int flag;             // progress flag index
    std::string meaning;  // what the flag stands for
    std::vector<std::string> setBy, clearedBy, readBy;
};

// A room's flag meanings, level data beside its rules (scenes/NAME.flags.json).
struct FlagMap {
    std::vector<FlagUse> uses;  // every index in use, ascending
    std::vector<int> selection;  // the selection flag of each inventory slot, in slot order

    const FlagUse* use(int flag) const;  // nullptr for an index not in use
    bool inUse(int flag) const { return use(flag) != nullptr; }
};

struct FlagMapRead {
    std::optional<FlagMap> map;
    std::string error;  // one line naming the file and the entry when map is empty
};

FlagMapRead readFlagMap(const std::string& text, const std::string& file);
// "scenes/room1.flags.json" for room1.
std::string flagMapAsset(const std::string& room);

// Every progress flag index in use, ascending.
const std::vector<FlagUse>& flagMap();
// nullptr for an index not in use.
const FlagUse* flagUse(int flag);
bool flagInUse(int flag);

}  // namespace game
