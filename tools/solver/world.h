#pragma once
// The game in process for the solver: a headless engine with the game's
// types, the long-lived services and the room, driven by taps as the
// scripted player's tap delivers them, with the room's parts at hand to
// take and set its state (room_state.h).
#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "app/game_loop.h"
#include "engine/engine.h"
#include "game/inventory/inventory_bar.h"
#include "game/puzzles/number_locks.h"
#include "game/room/moves.h"
#include "game/room/room_rules.h"
#include "game/state/flag_stores.h"
#include "game/state/saved_flags.h"
#include "platform/headless/headless_platform.h"
#include "tools/solver/explorer.h"
#include "tools/solver/room_state.h"

namespace solver {

// A button the player can hit now, and what it calls.
struct Target {
    engine::GameObject* object;
    engine::Vec2 at;
};

// The game in process: a headless engine with the game's types, the
// long-lived services and the room.
class World {
public:
    explicit World(const ExploreOptions& o) : options_(o), platform_({o.assetRoot, true}) {
        run_ = app::createGame(platform_, engine::makeMemoryPreferences());
        engine().trace().enabled = true;
        engine().setDeltaTime(o.dt);
        if (!app::bootServices(engine())) throw std::runtime_error("the long-lived services did not load");
    }

    engine::Engine& engine() { return *run_->engine; }
    RoomParts& parts() { return parts_; }

    // The room as a new game from the title opens it, with the windows that
    // greet a first visit (its rules name their close buttons) closed again.
    void newGame() {
        game::FlagManager::Peek(engine())->ResetFlags();
        loadRoom();
        for (const std::string& window : game::roomRules(engine().run())->greeting) {
            engine::GameObject* close = engine().find(window);
            if (!close) throw std::runtime_error("the room has no " + window + ", which its rules' greeting names");
            tapAt(close->canvasRect().centre());
        }
        runFor(1.0);  // the how-to window slides away
        settle();
        deselect();
    }

    // Saves the progress flags, then continues: the room loaded again from the save.
    void saveAndContinue(const std::bitset<kFlags>& flags) {
        setFlags(flags);
        game::saveProgress(engine());
        game::FlagManager::Peek(engine())->ResetFlags();
        game::loadProgress(engine());
        loadRoom();
        settle();
        deselect();
    }

    void loadRoom() {
        if (!engine().loadSceneNow(options_.room))
            throw std::runtime_error("the room '" + options_.room + "' did not load");
        engine().frame(options_.dt);
        if (!parts_.find(engine())) throw std::runtime_error("'" + options_.room + "' is not a room with rules");
        drain();
        atLoad_ = parts_.capture();
    }

    // The room's state as its scene loaded, before any tap.
    const RoomState& freshAtLoad() const { return atLoad_; }

    // What continuing a save of flags leaves: the scene as loaded, the flags
    // back, nothing selected, the dials at zero, and the room's start rule.
    RoomState continued(RoomState fresh, const std::bitset<kFlags>& flags) {
        fresh.flags = flags;
        parts_.restore(fresh);
        parts_.moves()->start();
        for (game::RuleComponent* c : parts_.components())
            if (dynamic_cast<game::ItemWaku*>(c) || dynamic_cast<game::DialLock*>(c)) c->start();
        frame(options_.dt);
        settle();
        deselect();
        return parts_.capture();
    }

    void setFlags(const std::bitset<kFlags>& flags) {
        auto& store = game::FlagManager::Peek(engine())->flags;
        for (int i = 0; i < kFlags; ++i) store[i] = flags[i];
    }

    // One tap, delivered in the next frame, as the scripted player's tap does.
    void tapAt(engine::Vec2 p) {
        engine().queuePointer({engine::PointerEvent::Kind::Down, p});
        engine().queuePointer({engine::PointerEvent::Kind::Up, p});
        frame(options_.dt);
    }

    // Runs frames until the room's delayed calls (its animations) have all run.
    void settle() {
        while (parts_.alive() && parts_.pendingCalls()) frame(options_.settleDt);
    }

    // Nothing selected: a selection is one tap on a slot away and one tap
    // undoes it, so states that differ only in it lead to the same places.
    void deselect() {
        const std::vector<engine::GameObject*>& slots = parts_.slots();
        for (size_t i = 0; i < slots.size() && parts_.alive(); ++i) {
            if (i >= selection().size() || !game::flag(engine(), selection()[i]) || !slots[i]) continue;
            const engine::Vec2 p = slots[i]->canvasRect().centre();
            bool reached = false;
            for (engine::GameObject* h = engine().findById(engine().drawList().touchedAt(p)); h && !reached;
                 h = h->parent())
                reached = h == slots[i];
            if (reached) tapAt(p);
        }
    }

    void runFor(double seconds) {
        for (double t = 0; t < seconds; t += options_.dt) frame(options_.dt);
    }

    // The flag that selects each inventory slot, as the room's rules give them.
    const std::vector<int>& selection() const { return game::roomRules(run_->engine->run())->selection; }

    // Whether the frames since the last look left the room by an exit: a
    // room's handlers fade only to where it leads (room1's GameEnding1 to "ending1").
    bool escaped() {
        bool out = false;
        for (const auto& fade : engine().trace().take("fades"))
            if (fade.value("scene", "") != "title") out = true;
        return out;
    }

    // Buttons the player can hit now: on the screen, not covered, calling only the room's handlers.
    std::vector<Target> targets() {
        std::vector<Target> out;
        const engine::DrawList& list = engine().rebuildDrawList();
        std::vector<uint64_t> seen;
        for (auto item = list.items.rbegin(); item != list.items.rend(); ++item) {
            if (!item->has(engine::DrawItem::kTouch)) continue;
            for (engine::GameObject* o = engine().findById(item->object); o; o = o->parent()) {
                if (!o->button || std::find(seen.begin(), seen.end(), o->id()) != seen.end()) continue;
                seen.push_back(o->id());
                if (!o->activeInHierarchy() || !callsRoomOnly(*o)) continue;
                const engine::Vec2 p = o->canvasRect().centre();
                if (p.x < 0 || p.y < 0 || p.x >= engine::kCanvasWidth || p.y >= engine::kCanvasHeight) continue;
                bool reached = false;
                for (engine::GameObject* h = engine().findById(list.touchedAt(p)); h && !reached; h = h->parent())
                    reached = h == o;
                if (reached) out.push_back({o, p});
            }
        }
        return out;
    }

    // What a frame shows, for the views and close-ups an animation passes through.
    std::set<int> viewsSeen, closeupsSeen;

private:
    bool callsRoomOnly(const engine::GameObject& o) const {
        const game::RoomRules* room = game::roomRules(run_->engine->run());
        if (o.button->onClick.empty()) return false;
        for (const auto& b : o.button->onClick)
            if (!room || !room->find(b.type)) return false;
        return true;
    }

    void frame(double dt) {
        engine().frame(dt);
        if (!parts_.alive()) return;
        viewsSeen.insert(parts_.viewShown());
        if (int c = parts_.closeupShown(); c != kParked) closeupsSeen.insert(c);
        drain();
    }

    // The channels nobody reads here would only grow.
    void drain() {
        engine().trace().take("sounds");
        engine().trace().take("ads");
    }

    ExploreOptions options_;
    RoomState atLoad_;
    platform::HeadlessPlatform platform_;
    std::unique_ptr<app::GameRun> run_;
    RoomParts parts_;
};

}  // namespace solver
