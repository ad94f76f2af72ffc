#pragma once
// The saved form of the flag stores: one integer per flag under "flag000" …
// "flag255" and "gd000", "gd001"; 1 for set, 0 for clear. A save writes every
// index, so it replaces the whole saved state; a key never written loads clear.
// A room other than room1 keeps its progress under its own name
// ("tiny.flag000"), so no two rooms' saves ever meet; consent is shared.
#include <string>

#include "engine/engine.h"

namespace game {

std::string flagKey(const char* prefix, int index);
// "flag" for the first room, "NAME.flag" for any other.
std::string progressPrefix(const std::string& room);

void saveProgress(engine::Engine& run);  // every progress flag
void loadProgress(engine::Engine& run);
void saveConsent(engine::Engine& run);   // both consent flags
void loadConsent(engine::Engine& run);

}  // namespace game
