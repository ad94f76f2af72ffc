#include "tools/soak/invariants.h"

#include <cmath>

#include "game/room/room_rules.h"
#include "game/room/view_strip.h"
#include "game/state/flag_stores.h"

namespace soak {
namespace {

constexpr float kCloseupPitch = 2500;
constexpr int kUsedUpBase = 20;  // item n is in hand while Fn is set and F(20 + n) clear

// k when x is exactly k pitches, else -1 (a strip between places).
int wholeSteps(float x, float pitch) {
    const float steps = x / pitch;
    return std::round(steps) == steps && steps >= 0 ? static_cast<int>(steps) : -1;
}

std::string where(const engine::Vec3& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

}  // namespace

void Invariants::resolve(engine::Engine& engine) {
    scene_ = engine.sceneName();
    slots_.clear();
    lastSlotFault_.clear();
    const game::RoomRules* rules = game::roomRules(engine.run());
    const game::TypeRules* bar = rules ? rules->find("IconShowDel") : nullptr;
    if (bar)
        for (const std::string& name : bar->objects) slots_.push_back({name});
    for (Watched* w : {&views_, &closeups_}) w->id = 0;
    for (Watched& w : slots_) w.id = 0;
    auto find = [&](Watched& w) {
        engine::GameObject* o = engine.find(w.name);
        w.id = o ? o->id() : 0;
    };
    find(views_);
    find(closeups_);
    for (Watched& w : slots_) find(w);
    sceneObjects_ = engine.roots().empty() ? 0 : engine.roots().back()->id();
}

engine::GameObject* Invariants::object(engine::Engine& engine, Watched& w) {
    return w.id ? engine.findById(w.id) : nullptr;
}

std::string Invariants::check(engine::Engine& engine) {
    if (const auto* lines = engine.trace().peek("log"); lines && !lines->empty())
        return "error line: " + engine.trace().take("log")[0].get<std::string>();

    const uint64_t newest = engine.roots().empty() ? 0 : engine.roots().back()->id();
    if (engine.sceneName() != scene_ || newest != sceneObjects_) resolve(engine);

    game::FlagManager* progress = game::FlagManager::Peek(engine);
    if (!progress) return {};
    const auto& f = progress->flags;
    // The room's selection flags, as its rules give them.
    std::string selected;
    if (const game::RoomRules* room = game::roomRules(engine.run()))
        for (int flag : room->selection)
            if (f[flag]) selected += (selected.empty() ? "F" : ", F") + std::to_string(flag);
    if (selected.find(',') != std::string::npos) return "more than one item selected: " + selected;

    std::string slotFault;
    for (size_t k = 0; k < slots_.size() && slotFault.empty(); ++k) {
        engine::GameObject* slot = object(engine, slots_[k]);
        if (!slot) continue;
        const int n = static_cast<int>(k) + 1;
        const bool inHand = f[n] && !f[kUsedUpBase + n];
        if (slot->activeSelf() != inHand)
            slotFault = "slot " + slots_[k].name + (inHand ? " hidden while item " : " shown while item ") +
                        std::to_string(n) + (inHand ? " is in hand" : " is not in hand");
    }
    // A flag set by a delayed call shows in the next frame's update; two frames running is a fault.
    if (!slotFault.empty() && slotFault == lastSlotFault_) return slotFault;
    lastSlotFault_ = slotFault;

    const game::RoomRules* rules = game::roomRules(engine.run());
    if (engine::GameObject* strip = object(engine, views_)) {
        const engine::Vec3 p = strip->localPosition;
        const int n = wholeSteps(-p.x, game::kViewPitch) + 1;
        if (p.y != 0 || p.z != 0 || n < 1 || (rules && n > rules->views))
            return "view strip between views at " + where(p);
    }
    if (engine::GameObject* strip = object(engine, closeups_)) {
        const engine::Vec3 p = strip->localPosition;
        const int c = wholeSteps(p.x, kCloseupPitch);
        const bool parked = p.x == -kCloseupPitch;
        const bool inView = c >= 0 && (!rules || c < static_cast<int>(rules->closeups.size()));
        if (p.y != 0 || p.z != 0 || (!parked && !inView)) return "close-up strip between close-ups at " + where(p);
    }
    return {};
}

}  // namespace soak
