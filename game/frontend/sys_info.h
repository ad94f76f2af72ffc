#pragma once
// Two phone models draw badly in full-screen mode (their notch covers the
// game), so on them the app runs windowed.
#include "engine/component.h"

namespace game {

class SysInfo : public engine::Component {
public:
    void start() override;
};

}  // namespace game
