#pragma once
// Runs handler rules (rule_table.h) against one component: its strips, its
// numbered objects and its delayed calls.
#include <span>

#include "engine/type_registry.h"
#include "game/room/rule_table.h"

namespace engine {
class GameObject;
class Component;
}  // namespace engine

namespace game {

// What the effects of one component act on.
struct RuleContext {
    engine::GameObject* viewStrip = nullptr;
    engine::GameObject* closeupStrip = nullptr;
    std::span<engine::GameObject* const> objects;  // show n / hide n act on objects[n - 1]
    engine::Component* owner = nullptr;            // whose methods `later` schedules
    const RuleFamily* family = nullptr;            // where `run` finds its handler
    bool dialsShowCode = false;
};

bool holds(const Rule& rule, const RuleContext& cx);
// The first row that holds runs; none holding does nothing.
void runRules(const HandlerRules& handler, const RuleContext& cx);
// Every handler of the family in order, as a per-frame pass does.
void runEveryHandler(const RuleFamily& family, const RuleContext& cx);

// Registers the family's public handlers and private methods on T, each
// running its rows against T::ruleContext().
template <class T>
void registerRules(engine::TypeBuilder<T>& type, const RuleFamily& family) {
    for (const HandlerRules& h : family.handlers) {
        if (h.access == Access::Moment) continue;
        std::function<void(T&)> call = [&h, &family](T& component) {
            RuleContext cx = component.ruleContext();
            cx.family = &family;
            runRules(h, cx);
        };
        if (h.access == Access::Public) type.handler(h.name, std::move(call));
        else type.method(h.name, std::move(call));
    }
}

// Runs the family's handler for a moment of life ("start"), if it has one.
template <class T>
void runMoment(const RuleFamily& family, const char* moment, T& component) {
    const HandlerRules* h = family.find(moment);
    if (!h || h->access != Access::Moment) return;
    RuleContext cx = component.ruleContext();
    cx.family = &family;
    runRules(*h, cx);
}

}  // namespace game
