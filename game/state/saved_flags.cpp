#include "game/state/saved_flags.h"

#include <cstdio>

#include "game/state/flag_stores.h"

namespace game {
namespace {

// The loops look the store up on every pass, as the length may change under them.
template <class Store>
void save(const char* prefix) {
    engine::Preferences& prefs = engine::Engine::current().prefs();
    for (int i = 0; Store::Instance() && i < static_cast<int>(Store::Instance()->flags.size()); ++i)
        prefs.setInt(flagKey(prefix, i), Store::Instance()->flags[i] ? 1 : 0);
}

template <class Store>
void load(const char* prefix) {
    engine::Preferences& prefs = engine::Engine::current().prefs();
    for (int i = 0; Store::Instance() && i < static_cast<int>(Store::Instance()->flags.size()); ++i)
        Store::Instance()->flags[i] = prefs.getInt(flagKey(prefix, i), 0) != 0;
}

}  // namespace

std::string flagKey(const char* prefix, int index) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%03d", prefix, index);
    return buf;
}

std::string progressPrefix(const std::string& room) { return room == kFirstRoom ? "flag" : room + ".flag"; }

void saveProgress() { save<FlagManager>(progressPrefix(playedRoom()).c_str()); }
void loadProgress() { load<FlagManager>(progressPrefix(playedRoom()).c_str()); }
void saveConsent() { save<GdManager>("gd"); }
void loadConsent() { load<GdManager>("gd"); }

}  // namespace game
