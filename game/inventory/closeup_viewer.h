#pragma once
// The close-up viewer: opens the selected item's close-up in the variant that
// matches the item's form (OpenItem1 …), and holds the close-up switches
// ITEM1_1 …; both are the room's level data.
#include "engine/type_registry.h"
#include "game/room/rule_component.h"

namespace game {

class MoveAboutItems : public RuleComponent {};

void registerCloseupViewer(engine::TypeRegistry& types);

}  // namespace game
