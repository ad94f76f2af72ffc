#pragma once
// The inventory bar: slot n always holds item n. Item n is in hand while its
// held flag Fn is set and its used-up flag F(20 + n) clear; its selection flag
// F(10 + n) marks it as the item that uses and close-ups act on. The bar keeps
// no state of its own: slots and icon variants follow the flags every frame,
// and only the selection handlers touch the frames. How many items there are,
// their slots, frames and icon variants, and every rule, are the room's level data.
#include "engine/type_registry.h"
#include "game/room/rule_component.h"

namespace game {

// Shows slot n exactly while item n is in hand (Icon1SD …, objects Item1 …).
class IconShowDel : public RuleComponent {
public:
    void update() override;
};

// Hides the picture of each form an item has left behind (ITEM01_1 …, objects Icon1_1 …).
class ItemIcon : public RuleComponent {
public:
    void update() override;
};

// The selection: frames Waku1 …, slot handlers ITEM01waku …, and the close-up's close control.
class ItemWaku : public RuleComponent {
public:
    // Every visit to the room begins with nothing selected, whatever a save held.
    void start() override;
};

void registerInventoryBar(engine::TypeRegistry& types);

}  // namespace game
