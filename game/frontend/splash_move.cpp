#include "game/frontend/splash_move.h"

#include "game/frontend/fade_manager.h"
#include "game/frontend/scene_names.h"
#include "game/state/flag_stores.h"
#include "game/state/saved_flags.h"

namespace game {

void splashMove::start() {
    loadConsent(engine());
    invoke("Go1", 2.0);
}

void splashMove::Go1() {
    if (FadeManager* fade = FadeManager::Instance(engine())) fade->LoadLevel(consent(engine(), 0) ? kTitleScene : kConsentScene, 0);
}

}  // namespace game
