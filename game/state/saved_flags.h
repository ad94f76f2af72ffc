#pragma once
// The saved form of the flag stores: one integer per flag under "flag000" …
// "flag255" and "gd000", "gd001"; 1 for set, 0 for clear. A save writes every
// index, so it replaces the whole saved state; a key never written loads clear.
#include <string>

namespace game {

std::string flagKey(const char* prefix, int index);

void saveProgress();   // every progress flag
void loadProgress();
void saveConsent();    // both consent flags
void loadConsent();

}  // namespace game
