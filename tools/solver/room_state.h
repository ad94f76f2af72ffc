#pragma once
// The room's whole state between taps, as far as its future goes: the
// progress flags, the view and close-up in the strips, each lock's dials and
// the shown or hidden state of every object the room's rows show and hide.
// Taken only when nothing is pending (animations have run out), so a state
// needs no clock. Two parts count as settled, since no tap can tell them
// apart: the dials (every setting reaches every other, and the answer button
// decides), and pictures that take no touch (the animations' leftovers).
#include <bitset>
#include <cstdint>
#include <map>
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
    // Per tracked object: the view (1 …) or close-up (0 …) it lies on; 0 / kParked for neither.
    const std::vector<int>& trackedView() const { return trackedView_; }
    const std::vector<int>& trackedCloseup() const { return trackedCloseup_; }
    game::Moves* moves() const { return moves_; }
    // The tracked objects of a type: first index and count.
    std::pair<int, int> trackedRange(const std::string& type) const {
        auto it = ranges_.find(type);
        return it == ranges_.end() ? std::pair<int, int>{0, 0} : it->second;
    }
    const std::vector<game::RuleComponent*>& components() const { return components_; }

private:
    engine::Engine* engine_ = nullptr;
    game::Moves* moves_ = nullptr;
    std::vector<game::RuleComponent*> components_;
    std::vector<game::DialLock*> locks_;
    std::vector<engine::GameObject*> tracked_;
    std::vector<engine::GameObject*> slots_;
    std::vector<int> trackedView_, trackedCloseup_;
    std::map<std::string, std::pair<int, int>> ranges_;
    std::vector<bool> touchable_;
};

}  // namespace solver
