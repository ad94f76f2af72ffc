#pragma once
// The room controller: owns the view strip and is home to the room's handler
// families (views, movement, pick-ups, uses, close-ups, the escape). Its rows,
// its view and close-up switches and its frames Waku1 … come from the room's
// rules (room_rules.h); hide Waku n in a row hides the frame of slot n.
#include "game/room/rule_component.h"

namespace game {

class Moves : public RuleComponent {
public:
    // Opens on the latest entry view the flags record.
    void start() override;
    void Save();
    // Asks for the pictures one tap away from what is now shown to be decoded ahead.
    void shown(PlaceKind kind, int n) override;
};

}  // namespace game
