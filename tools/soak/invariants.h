#pragma once
// What must hold after every frame of the game, whatever the player did: at
// most one item selected, a slot shown exactly while its item is in hand, the
// room's strips only at a view or close-up, and no error line.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace soak {

class Invariants {
public:
    // The first rule broken after this frame, as one line; empty when all hold.
    std::string check(engine::Engine& engine);

private:
    struct Watched {
        std::string name;
        uint64_t id = 0;  // 0: not in this scene
    };
    void resolve(engine::Engine& engine);
    engine::GameObject* object(engine::Engine& engine, Watched& w);

    std::string scene_;
    uint64_t sceneObjects_ = 0;  // a fresh load of the same scene makes new objects
    std::vector<Watched> slots_;  // slot k shows item k + 1
    Watched views_{"PanelRooms"}, closeups_{"PanelItems"};
    std::string lastSlotFault_;  // a slot may lag a frame behind a flag set late in a frame
};

}  // namespace soak
