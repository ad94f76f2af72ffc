#pragma once
// The title screen's privacy area: the player goes back to the consent
// choice to give, change or withdraw the advertising answer at any time.
#include "engine/engine.h"

namespace game {

class PrivacyArea : public engine::Component {
public:
    void ChangeConsent();
};

}  // namespace game
