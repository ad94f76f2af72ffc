#pragma once
// The quit dialog: the Android back key opens it (other platforms have no such
// key); yes quits at once without saving, no closes it.
#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace game {

class Daiarogu : public engine::Component {
public:
    engine::GameObject* End1 = nullptr;  // the dialog panel: open at (0, 0, 0), closed at (4500, 0, 0)

    void update() override;
    void PushYes();
    void PushNo();
};

}  // namespace game
