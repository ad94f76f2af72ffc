#include "game/inventory/inventory_bar.h"

namespace game {

void IconShowDel::update() {
    if (rules_) runEveryHandler(rules_->family, ruleContext());
}

void ItemIcon::update() {
    if (rules_) runEveryHandler(rules_->family, ruleContext());
}

void ItemWaku::start() {
    if (rules_) runMoment(rules_->family, "start", ruleContext());
}

void registerInventoryBar(engine::TypeRegistry& types) {
    addRuleType<IconShowDel>(types, "IconShowDel");
    addRuleType<ItemIcon>(types, "ItemIcon");
    addRuleType<ItemWaku>(types, "ItemWaku").field("PanelItems", &ItemWaku::PanelItems);
}

}  // namespace game
