#pragma once
// The room controller: owns the view strip and is home to the room's handler
// families (views, movement, pick-ups, uses, close-ups, the escape).
#include <array>

#include "engine/component.h"

namespace game {

class Moves : public engine::Component {
public:
    engine::GameObject* PanelRooms = nullptr;
    engine::GameObject* PanelItems = nullptr;
    std::array<engine::GameObject*, 10> Waku{};  // Waku1 … Waku10

    // Opens on the latest entry view the flags record.
    void start() override;
    void STAGE(int view);
    void Save();
};

}  // namespace game
