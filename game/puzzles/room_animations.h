#pragma once
// Five short scripted animations: pictures on a view are hidden one per step,
// and a last step shows another view. Amime1 (so spelt in every class) tests
// the animation's flag, does what happens at once and schedules every step as
// a delayed call of the component; the steps mo1, mo2, … are private.
#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/type_registry.h"
#include "game/room/rule_interpreter.h"

namespace game {

struct AnimationSpec {
    const char* type;
    std::vector<const char*> parts;  // the animated objects; hide(k) hides parts[k - 1]
    std::vector<int> views;          // its copies STAGEnnn of the view switch
};
const std::vector<AnimationSpec>& animationSpecs();
// Amime1 and the steps of each animation, in the order of animationSpecs().
const std::vector<RuleFamily>& animationRules();

class RoomAnimation : public engine::Component {
public:
    engine::GameObject* PanelRooms = nullptr;
    std::array<engine::GameObject*, 5> parts{};
    void STAGE(int view);
    RuleContext ruleContext() { return {PanelRooms, nullptr, parts, this}; }
};

class ZarnAmime1 : public RoomAnimation {};  // bed1 … bed4
class ZarnAnime2 : public RoomAnimation {};  // furo1 … furo3
class ZarnAnime3 : public RoomAnimation {};  // hikari1 … hikari5
class ZarnAnime4 : public RoomAnimation {};  // furo1
class ZarnAnime5 : public RoomAnimation {};  // furo1 … furo3

void registerRoomAnimations(engine::TypeRegistry& types);

}  // namespace game
