#pragma once
// "Where can I tap?": for players stuck on finding rather than thinking, a
// tap on its button lights up every hotspot and arrow of what is on the
// screen (the view, or the close-up over it) for a moment. The lights are
// plain tinted rectangles from a pool in the scene (Glow), laid over each
// button and fading out; they take no touches.
#include <vector>

#include "engine/component.h"
#include "engine/type_registry.h"

namespace game {

class TapFinder : public engine::Component {
public:
    engine::GameObject* PanelRooms = nullptr;  // the view strip
    engine::GameObject* PanelItems = nullptr;  // the close-up strip
    std::vector<engine::GameObject*> Glow;     // the pool of rectangles, children of a root at the canvas centre
    float seconds = 1;                         // how long the lights take to fade

    void start() override;
    void update() override;
    void Show();

private:
    void fade(float alpha);
    double left_ = 0;
    int lit_ = 0;
};

void registerTapFinder(engine::TypeRegistry& types);

}  // namespace game
