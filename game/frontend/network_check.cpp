#include "game/frontend/network_check.h"

#include "engine/engine.h"
#include "game/state/flag_stores.h"

namespace game {

void checkNetwork(engine::Engine& engine, engine::GameObject* notice) {
    const bool offline = !engine.device().reachable;
    if (notice) notice->setActive(offline);
    setFlag(engine, kNoNetworkFlag, offline);
}

}  // namespace game
