#pragma once
// Rule tables of the room controller Moves that belong to the room itself.
#include "game/room/rule_table.h"

namespace game {

// The 45 movement and box handlers: Idou01zarn … Idou43zarn, LRbox1zarn, LRbox2vesk.
const RuleFamily& movementRules();
// The first view, chosen when Moves starts.
const RuleFamily& startViewRules();

}  // namespace game
