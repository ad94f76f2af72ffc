#pragma once
// Pictures laid over the room views that follow the progress flags: things
// that disappear once moved or used, things that appear once put in place.
#include <array>

#include "engine/component.h"
#include "engine/type_registry.h"
#include "game/room/rule_interpreter.h"

namespace game {

class ImageDel : public engine::Component {
public:
    // Kesi1 … Kesi24 at Kesi[n - 1]; there is no Kesi6, so Kesi[5] stays empty.
    std::array<engine::GameObject*, 24> Kesi{};

    // Every rule, every frame: handlers only set flags and the pictures follow.
    void update() override;
    RuleContext ruleContext() { return {nullptr, nullptr, Kesi, this}; }
};

// The 18 rules Del1Zarn … Del19Zarn, in the order they run; hide(n) and show(n) act on Kesi n.
const RuleFamily& roomImageRules();

void registerRoomImages(engine::TypeRegistry& types);

}  // namespace game
