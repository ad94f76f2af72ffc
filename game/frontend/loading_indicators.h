#pragma once
// Loading pictures: a spinning icon, and a cover that goes away after a set time.
#include <cstdint>

#include "engine/component.h"

namespace game {

// Turns its object at a steady rate, whatever the frame rate.
class load_icon : public engine::Component {
public:
    void start() override;
    void update() override;

private:
    float rotateAngle = 0;  // degrees; grows without bound
    int rotateSpeed = 80;   // degrees per second
};

// Hides the live object named "NowLoading" once Del_time seconds have passed.
class nowload : public engine::Component {
public:
    float Del_time = 0;

    void start() override;
    void update() override;

private:
    // Held by id: the cover may be destroyed with another object before we hide it.
    uint64_t loadingImg = 0;
    float time = 0;
};

}  // namespace game
