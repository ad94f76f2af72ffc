#include "game/frontend/network_blink.h"

#include "engine/engine.h"
#include "game/frontend/network_check.h"
#include "game/state/flag_stores.h"

namespace game {

void NowNetwork::start() { nextTime = engine().time(); }

void NowNetwork::update() {
    if (engine().time() <= nextTime || !flag(engine(), kNoNetworkFlag)) return;
    engine::GameObject* warning = engine().find("on1");
    if (!warning || !warning->image) return;
    warning->setDrawn(!warning->image->drawn);
    nextTime += interval;
}

}  // namespace game
