#pragma once
// The room's whole state between taps, as far as its future goes: the
// progress flags, the view and close-up in the strips, each lock's dials and
// the shown or hidden state of every object the room's rows show and hide.
// Taken only when nothing is pending (animations have run out), so a state
// needs no clock. Dials keep only whether they show their lock's code: every
// setting of a lock's dials reaches every other, and only that one opens it.
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {
class DialLock;
class Moves;
class RuleComponent;
}  // namespace game

namespace solver {

constexpr int kFlags = 256;
constexpr int kParked = -1;  // no close-up in view

struct RoomState {
    std::bitset<kFlags> flags;
    int view = 0;
    int closeup = kParked;
    std::vector<bool> locksAtCode;  // per lock, in the room's order
    std::vector<bool> shown;        // per tracked object

    // A compact byte string: equal keys, equal states.
    std::string key() const;
    static RoomState fromKey(const std::string& key, size_t locks, size_t shown);
};

// The live room scene's parts that make up its state.
class RoomParts {
public:
    // Finds them in the room now loaded; false when it is not a room with rules.
    bool find(engine::Engine& engine);

    RoomState capture() const;
    // Puts the scene into state: dials not at code are set to all zeros.
    void restore(const RoomState& state);
    // The raw dial values, to tell whether a tap turned one.
    std::vector<int> dialValues() const;
    bool pendingCalls() const;
    bool alive() const;  // false once the room controller has gone (the escape)

    const std::vector<game::DialLock*>& locks() const { return locks_; }
    // The inventory slots (slot n holds item n), whose tap selects and deselects.
    const std::vector<engine::GameObject*>& slots() const { return slots_; }
    // The lock and dial that object turns, or {-1, -1}.
    std::pair<int, int> dialOf(const engine::GameObject* object) const;
    int viewShown() const;
    int closeupShown() const;

private:
    engine::Engine* engine_ = nullptr;
    game::Moves* moves_ = nullptr;
    std::vector<game::RuleComponent*> components_;
    std::vector<game::DialLock*> locks_;
    std::vector<engine::GameObject*> tracked_;
    std::vector<engine::GameObject*> slots_;
};

}  // namespace solver
