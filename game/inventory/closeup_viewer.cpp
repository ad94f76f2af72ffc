#include "game/inventory/closeup_viewer.h"

namespace game {

void registerCloseupViewer(engine::TypeRegistry& types) {
    addRuleType<MoveAboutItems>(types, "MoveAboutItems").field("PanelItems", &MoveAboutItems::PanelItems);
}

}  // namespace game
