#pragma once
// The base of the room's components whose handlers are rows of level data
// (room_rules.h): it holds the objects the rows show and hide, finds its
// type's rules when created, and runs rows against itself.
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/type_registry.h"
#include "game/room/room_rules.h"
#include "game/room/rule_interpreter.h"

namespace game {

// A number lock's lists, set from scene data; their lengths are the rules' shape.
struct DialFields {
    std::vector<engine::GameObject*> boxButton;  // dial i's object; its image shows the dial's value
    std::vector<std::string> boxPicture;         // the picture of value v, shared by every dial
    std::vector<int> buttonNumber;               // dial i's value
    std::vector<int> code;                       // what the dials must show to open
};

class RuleComponent : public engine::Component {
public:
    engine::GameObject* PanelRooms = nullptr;  // the view strip, for types that show views
    engine::GameObject* PanelItems = nullptr;  // the close-up strip, for types that show close-ups

    // Finds the type's rules among those of the scene being created.
    void awake() override;

    const TypeRules* rules() const { return rules_; }
    RuleContext ruleContext();
    engine::GameObject*& objectSlot(size_t k);

    virtual bool dialsShowCode() const { return false; }
    virtual void turnDial(int /*dial*/) {}
    virtual DialFields* dialFields() { return nullptr; }
    // A row has just shown a view or a close-up.
    virtual void shown(PlaceKind kind, int n);

protected:
    const TypeRules* rules_ = nullptr;
    std::vector<engine::GameObject*> objects_;
};

// Registers T under name, its rows and numbered families found in the rules in force.
template <class T>
engine::TypeBuilder<T> addRuleType(engine::TypeRegistry& types, const std::string& name,
                                   engine::Where at = engine::Where::current()) {
    // Data handlers run rows on the component as a RuleComponent.
    static_assert(std::is_base_of_v<RuleComponent, T>);
    auto type = types.add<T>(name, at);
    type.fromData(roomRulesMembers(name));
    return type;
}

}  // namespace game
