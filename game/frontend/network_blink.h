#pragma once
// While the network is missing (F0), the warning picture "on1" blinks once per
// interval. The schedule only moves on with a blink, so after a long time
// online it catches up with one blink a frame before settling to the interval.
#include "engine/component.h"

namespace game {

class NowNetwork : public engine::Component {
public:
    float interval = 1;

    void start() override;
    void update() override;

private:
    double nextTime = 0;  // game clock of the next blink
};

}  // namespace game
