#include "game/room/rule_interpreter.h"

#include <algorithm>

#include "engine/object.h"
#include "game/inventory/closeup_strip.h"
#include "game/puzzles/ending.h"
#include "game/room/rule_component.h"
#include "game/room/view_strip.h"
#include "game/sound/audio_manager.h"
#include "game/state/flag_stores.h"

namespace game {
namespace {

// The run whose flags and sounds the rows use: their owner's.
engine::Engine& run(const RuleContext& cx) { return cx.owner->engine(); }

bool holds(const Cond& c, const RuleContext& cx) {
    if (c.flag == kDialsShowCode) return cx.owner && cx.owner->dialsShowCode() == c.isSet;
    return flag(run(cx), c.flag) == c.isSet;
}

engine::GameObject* object(const RuleContext& cx, int n) {
    return n >= 1 && n <= static_cast<int>(cx.objects.size()) ? cx.objects[n - 1] : nullptr;
}

void setActive(const RuleContext& cx, int n, bool active) {
    if (engine::GameObject* o = object(cx, n)) o->setActive(active);
}

void apply(const Effect& e, const RuleContext& cx) {
    switch (e.op) {
    case Op::Set: setFlag(run(cx), e.n, true); return;
    case Op::Clear: setFlag(run(cx), e.n, false); return;
    case Op::Sound: playSE(run(cx), e.n); return;
    case Op::View:
        showView(cx.viewStrip, e.n);
        if (cx.owner) cx.owner->shown(PlaceKind::View, e.n);
        return;
    case Op::Closeup:
        showCloseup(cx.closeupStrip, e.n);
        if (cx.owner) cx.owner->shown(PlaceKind::Closeup, e.n);
        return;
    case Op::ParkCloseup: parkCloseups(cx.closeupStrip); return;
    case Op::Show: setActive(cx, e.n, true); return;
    case Op::Hide: setActive(cx, e.n, false); return;
    case Op::Run:
        if (const HandlerRules* h = cx.family ? cx.family->find(e.name) : nullptr) runRules(*h, cx);
        return;
    case Op::Later:
        if (cx.owner) cx.owner->invoke(e.name, e.seconds);
        return;
    case Op::Dial:
        if (cx.owner) cx.owner->turnDial(e.n - 1);
        return;
    case Op::Exit:
        if (cx.owner) escape(*cx.owner, e.name);
        return;
    }
}

}  // namespace

bool holds(const Rule& rule, const RuleContext& cx) {
    // In order: the first condition that fails ends the test.
    return std::all_of(rule.when.begin(), rule.when.end(), [&](const Cond& c) { return holds(c, cx); });
}

void runRules(const HandlerRules& handler, const RuleContext& cx) {
    for (const Rule& rule : handler.rules) {
        if (!holds(rule, cx)) continue;
        for (const Effect& e : rule.then) apply(e, cx);
        return;
    }
}

void runEveryHandler(const RuleFamily& family, const RuleContext& cx) {
    for (const HandlerRules& h : family.handlers)
        if (h.access != Access::Moment) runRules(h, cx);
}

void runMoment(const RuleFamily& family, std::string_view moment, const RuleContext& cx) {
    const HandlerRules* h = family.find(moment);
    if (h && h->access == Access::Moment) runRules(*h, cx);
}

}  // namespace game
