#pragma once
// Pictures laid over the room views that follow the progress flags: things
// that disappear once moved or used, things that appear once put in place.
// The rules (Del1Zarn …) and the pictures they show and hide (Kesi1 …) are
// the room's level data.
#include "engine/type_registry.h"
#include "game/room/rule_component.h"

namespace game {

class ImageDel : public RuleComponent {
public:
    // Every rule, every frame: handlers only set flags and the pictures follow.
    void update() override;
};

void registerRoomImages(engine::TypeRegistry& types);

}  // namespace game
