#pragma once
// The close-up viewer: opens the selected item's close-up in the variant that
// matches the item's form.
#include "engine/component.h"
#include "engine/type_registry.h"
#include "game/room/rule_interpreter.h"

namespace game {

class MoveAboutItems : public engine::Component {
public:
    engine::GameObject* PanelItems = nullptr;

    void ITEM(int closeup);  // ITEM1_1 … ITEM10_5: close-up 0 … 34
    RuleContext ruleContext() { return {nullptr, PanelItems, {}, this}; }
};

// OpenItem1 … OpenItem10: the first row whose flags match shows its close-up.
const RuleFamily& openItemRules();

void registerCloseupViewer(engine::TypeRegistry& types);

}  // namespace game
