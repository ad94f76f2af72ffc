#pragma once
// The ten-slot inventory bar: slot n always holds item n. Item n is in hand
// while its held flag Fn is set and its used-up flag F(20 + n) clear; its
// selection flag F(10 + n) marks it as the item that uses and close-ups act on.
// The bar keeps no state of its own: slots and icon variants follow the flags
// every frame, and only the selection handlers touch the frames.
#include <array>

#include "engine/component.h"
#include "engine/type_registry.h"
#include "game/room/rule_interpreter.h"

namespace game {

constexpr int kItemCount = 10;
constexpr int kIconVariantCount = 24;

// Shows slot n exactly while item n is in hand.
class IconShowDel : public engine::Component {
public:
    std::array<engine::GameObject*, kItemCount> Item{};  // Item1 … Item10
    void update() override;
    RuleContext ruleContext() { return {nullptr, nullptr, Item, this}; }
};

// Hides the picture of each form an item has left behind.
class ItemIcon : public engine::Component {
public:
    std::array<engine::GameObject*, kIconVariantCount> Icon{};  // in the order of iconVariants()
    void update() override;
    RuleContext ruleContext() { return {nullptr, nullptr, Icon, this}; }
};

// The selection: frames, slot handlers and the close-up's close control.
class ItemWaku : public engine::Component {
public:
    std::array<engine::GameObject*, kItemCount> Waku{};  // Waku1 … Waku10
    engine::GameObject* PanelItems = nullptr;
    // Every visit to the room begins with nothing selected, whatever a save held.
    void start() override;
    RuleContext ruleContext() { return {nullptr, PanelItems, Waku, this}; }
};

struct IconVariant {
    const char* operation;  // ItemIcon's operation, ITEM01_1 …
    const char* field;      // the picture, Icon1_1 …
    int hiddenWhen;         // the flag of the form that replaces it
    bool twoWay;            // shown again while the flag is clear
};
const std::array<IconVariant, kIconVariantCount>& iconVariants();

const RuleFamily& slotVisibilityRules();  // IconShowDel: Icon1SD … Icon10SD
const RuleFamily& iconVariantRules();     // ItemIcon: ITEM01_1 … ITEM10_2
const RuleFamily& selectionRules();       // ItemWaku: ITEM01waku … ITEM10waku, ON/OFF, ITEM_CLOSE, start

void registerInventoryBar(engine::TypeRegistry& types);

}  // namespace game
