#pragma once
// The two flag stores: 256 progress flags (the whole state of a game) and two
// consent flags (the answers of the first-start consent screen).
#include <string>
#include <vector>

#include "game/state/singleton_component.h"

namespace game {

constexpr int kProgressFlagCount = 256;
constexpr int kConsentFlagCount = 2;
// The room a run plays unless told another (oneroom --room NAME).
inline constexpr const char* kFirstRoom = "room1";

// Survives every scene load; a copy brought by a later scene removes its own object.
class FlagManager : public SingletonComponent<FlagManager> {
public:
    std::vector<bool> flags = std::vector<bool>(kProgressFlagCount, false);
    // The room these flags are the progress of: the title starts it, and its
    // saved form is its own (saved_flags.h). Scene data may name it; a run
    // told another (oneroom --room NAME) sets it once the services exist.
    std::string room = kFirstRoom;
    void awake() override;
    void ResetFlags() { flags = std::vector<bool>(flags.size(), false); }
};

class GdManager : public SingletonComponent<GdManager> {
public:
    std::vector<bool> flags = std::vector<bool>(kConsentFlagCount, false);
    void awake() override;
    void ResetFlags() { flags = std::vector<bool>(flags.size(), false); }
};

// Flag access through the run's single stores. Without a store (bad scene
// data) the lookup has logged why; reads give false and writes are dropped.
bool flag(engine::Engine& run, int index);
// The room the run plays: the progress store's, or the first room without one.
std::string playedRoom(engine::Engine& run);
void setFlag(engine::Engine& run, int index, bool value);
bool consent(engine::Engine& run, int index);
void setConsent(engine::Engine& run, int index, bool value);

}  // namespace game
