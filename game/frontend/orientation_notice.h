#pragma once
// The game is laid out for a phone held upright. On a screen wider than tall
// it would be a narrow column of unreadable text and tiny keys, so a notice in
// the player's language covers it and asks them to turn the phone. The
// notice lives with the long-lived services and so reaches every scene.
#include "engine/component.h"

namespace game {

class OrientationNotice : public engine::Component {
public:
    // The cover with its words, parked off the screen while it stands upright. Parked,
    // not hidden, so that its words take the player's language at start like any other.
    engine::GameObject* Notice = nullptr;

    void awake() override;
    void update() override;
};

}  // namespace game
