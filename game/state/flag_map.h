#pragma once
// The dictionary of progress flags: for every index in use, what it stands for
// and which operations set, clear and read it. Handler tables are checked
// against these names, so every name is qualified: "Type.Operation" for a named
// operation, "Type:awake" / "Type:start" / "Type:update" / "Type:resume" for a
// component acting at that moment of its life.
#include <string>
#include <vector>

namespace game {

struct FlagUse {
    int flag;             // progress flag index
    const char* meaning;  // what the flag stands for
    std::vector<std::string> setBy, clearedBy, readBy;
};

// Every progress flag index in use, ascending.
const std::vector<FlagUse>& flagMap();
// nullptr for an index not in use.
const FlagUse* flagUse(int flag);
bool flagInUse(int flag);

}  // namespace game
