#pragma once
// A full-screen video advert on request, from the first network unless the
// player asked for non-personalised adverts (G1), else from the second. No
// reward: the game neither waits for nor reads the result.
#include "engine/engine.h"

namespace game {

class AdVideo : public engine::Component {
public:
    void start() override;
    void MoviePlay();
};

}  // namespace game
