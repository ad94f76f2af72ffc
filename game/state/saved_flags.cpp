#include "game/state/saved_flags.h"

#include <cstdio>

#include "game/state/flag_stores.h"

namespace game {
namespace {

// The loops look the store up on every pass, as the length may change under them.
template <class Store>
void save(engine::Engine& e, const char* prefix) {
    engine::Preferences& prefs = e.prefs();
    for (int i = 0; Store::Instance(e) && i < static_cast<int>(Store::Instance(e)->flags.size()); ++i)
        prefs.setInt(flagKey(prefix, i), Store::Instance(e)->flags[i] ? 1 : 0);
}

template <class Store>
void load(engine::Engine& e, const char* prefix) {
    engine::Preferences& prefs = e.prefs();
    for (int i = 0; Store::Instance(e) && i < static_cast<int>(Store::Instance(e)->flags.size()); ++i)
        Store::Instance(e)->flags[i] = prefs.getInt(flagKey(prefix, i), 0) != 0;
}

}  // namespace

std::string flagKey(const char* prefix, int index) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%03d", prefix, index);
    return buf;
}

std::string progressPrefix(const std::string& room) { return room == kFirstRoom ? "flag" : room + ".flag"; }

void saveProgress(engine::Engine& run) { save<FlagManager>(run, progressPrefix(playedRoom(run)).c_str()); }
void loadProgress(engine::Engine& run) { load<FlagManager>(run, progressPrefix(playedRoom(run)).c_str()); }
void saveConsent(engine::Engine& run) { save<GdManager>(run, "gd"); }
void loadConsent(engine::Engine& run) { load<GdManager>(run, "gd"); }

}  // namespace game
