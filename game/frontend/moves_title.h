#pragma once
// The title screen: new game, continue and the plain start into the room, the
// privacy-policy link, and the network check. A start removes the controller,
// so a second press during the fade reaches no handler.
#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace game {

class MovesTitle : public engine::Component {
public:
    engine::GameObject* NetworkWindow = nullptr;
    engine::GameObject* NowLoding1 = nullptr;
    // One line each: the saved game could not be read and was kept aside; the
    // game is open in another window (with the take-over button).
    engine::GameObject* SetAsideNotice = nullptr;
    engine::GameObject* ElsewhereNotice = nullptr;

    void start() override;
    void update() override;

    void NewScene();
    void LoadScene();
    void StartScene();
    void PrivacyPolicyPUSH();
    void TakeOver();

private:
    void Load();
};

}  // namespace game
