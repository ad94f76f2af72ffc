#pragma once
// Rule tables of the room controller Moves that move items in and out of the
// player's hands. Moves' objects are its selection frames Waku1 … Waku10, so
// hide(n) in these rows hides the frame of slot n.
#include "game/room/rule_table.h"

namespace game {

// The 24 pick-ups, Item1get1zarn … Item10get4zarn.
const RuleFamily& pickUpRules();
// The 40 uses, Item1use1zarn … Item10use3zarn with Item1use3vesk and Item6use2vesk.
const RuleFamily& useRules();

}  // namespace game
