#pragma once
// The ending scene: a cover over the first seconds, the network warning, the
// maker's pages, the way back to the title, and the ending music.
#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace game {

class MoveEnd : public engine::Component {
public:
    engine::GameObject* Cover1 = nullptr;
    engine::GameObject* NetworkWindow = nullptr;

    void start() override;
    void update() override;
    void OnTitle();
};

// Plays the music on its own object unless the player switched music off (F159).
class EndSystem : public engine::Component {
public:
    void start() override;
};

}  // namespace game
