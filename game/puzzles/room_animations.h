#pragma once
// Five short scripted animations: pictures on a view are hidden one per step,
// and a last step shows another view. Amime1 (so spelt in every class) tests
// the animation's flag, does what happens at once and schedules every step as
// a delayed call of the component; the steps mo1, mo2, … are private. The
// animated objects, the steps and the view switches are the room's level data.
#include "engine/type_registry.h"
#include "game/room/rule_component.h"

namespace game {

class RoomAnimation : public RuleComponent {};

class ZarnAmime1 : public RoomAnimation {};  // bed1 … bed4
class ZarnAnime2 : public RoomAnimation {};  // furo1 … furo3
class ZarnAnime3 : public RoomAnimation {};  // hikari1 … hikari5
class ZarnAnime4 : public RoomAnimation {};  // furo1
class ZarnAnime5 : public RoomAnimation {};  // furo1 … furo3

void registerRoomAnimations(engine::TypeRegistry& types);

}  // namespace game
