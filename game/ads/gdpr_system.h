#pragma once
// The consent screen's decisions: a country outside the consent area goes on to
// the title at once; inside it the player must agree or quit. The answers are
// saved only when the screen is left.
#include "engine/engine.h"

namespace game {

class gdprSystem : public engine::Component {
public:
    engine::GameObject* KUNI = nullptr;    // text: the drop-down's caption, the chosen country as listed
    engine::GameObject* TANK = nullptr;    // shown as the change to the title starts
    engine::GameObject* APPEND = nullptr;  // the quit confirmation panel
    engine::GameObject* GDAD = nullptr;    // the consent dialog
    // The drop-down KUNI is the caption of; lets tools pick a country through this component.
    engine::GameObject* CountryList = nullptr;

    void Selectbutton();
    void YesButton();
    void NoButton();
    void AppYes();
    void AppNo();
    void PrivacyPolicyPUSH();
    void Save();
};

}  // namespace game
