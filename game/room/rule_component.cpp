#include "game/room/rule_component.h"

#include "engine/engine.h"
#include "game/room/moves.h"

namespace game {

void RuleComponent::awake() {
    const RoomRules* room = roomRules(engine().run());
    rules_ = room ? room->find(type().name) : nullptr;
    if (!rules_) engine().logError(type().name + ": the scene's rules give it none; its handlers do nothing");
}

RuleContext RuleComponent::ruleContext() {
    return {PanelRooms, PanelItems, objects_, this, rules_ ? &rules_->family : nullptr};
}

engine::GameObject*& RuleComponent::objectSlot(size_t k) {
    if (objects_.size() <= k) objects_.resize(k + 1, nullptr);
    return objects_[k];
}

// The room controller decodes ahead what lies one tap away, whoever showed the place.
void RuleComponent::shown(PlaceKind kind, int n) {
    if (Moves* controller = engine().findFirst<Moves>()) controller->shown(kind, n);
}

}  // namespace game
