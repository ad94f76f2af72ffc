#include "game/frontend/fade_manager.h"
#include "game/frontend/splash_move.h"
#include "game/subsystems.h"

namespace game {

void registerFrontendTypes(engine::TypeRegistry& types) {
    types.add<FadeManager>("FadeManager");
    types.add<splashMove>("splashMove").handler("Go1", &splashMove::Go1);
}

}  // namespace game
