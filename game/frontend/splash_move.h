#pragma once
#include "engine/component.h"

namespace game {

// The first scene: loads the consent answers, then after two seconds goes to
// the consent screen (first start) or the title.
class splashMove : public engine::Component {
public:
    void start() override;
    void Go1();
};

}  // namespace game
