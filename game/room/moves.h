#pragma once
// The room controller: owns the view strip and is home to the room's handler
// families (views, movement, pick-ups, uses, close-ups, the escape). Its
// movement, pick-up and use handlers are rows of data (movement_rules.h,
// item_rules.h).
#include <array>

#include "engine/component.h"
#include "game/room/rule_interpreter.h"

namespace game {

class Moves : public engine::Component {
public:
    engine::GameObject* PanelRooms = nullptr;
    engine::GameObject* PanelItems = nullptr;
    std::array<engine::GameObject*, 10> Waku{};  // Waku1 … Waku10

    // Opens on the latest entry view the flags record.
    void start() override;
    void STAGE(int view);
    void ITEM(int closeup);  // ITEM1_1 … ITEM10_5: close-up 0 … 34
    void Save();

    // Rows act on the two strips; hide(n) hides the frame Waku n.
    RuleContext ruleContext() { return {PanelRooms, PanelItems, Waku, this}; }
};

}  // namespace game
