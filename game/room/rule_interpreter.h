#pragma once
// Runs handler rules (rule_table.h) against one component: its strips, its
// numbered objects, its dials and its delayed calls.
#include <span>

#include "game/room/rule_table.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class RuleComponent;

// What the effects of one component act on.
struct RuleContext {
    engine::GameObject* viewStrip = nullptr;
    engine::GameObject* closeupStrip = nullptr;
    std::span<engine::GameObject* const> objects;  // show n / hide n act on objects[n - 1]
    RuleComponent* owner = nullptr;                // whose methods `later` schedules, whose dials turn
    const RuleFamily* family = nullptr;            // where `run` finds its handler
};

bool holds(const Rule& rule, const RuleContext& cx);
// The first row that holds runs; none holding does nothing.
void runRules(const HandlerRules& handler, const RuleContext& cx);
// Every handler of the family in order, as a per-frame pass does.
void runEveryHandler(const RuleFamily& family, const RuleContext& cx);
// Runs the family's handler for a moment of life ("start"), if it has one.
void runMoment(const RuleFamily& family, std::string_view moment, const RuleContext& cx);

}  // namespace game
