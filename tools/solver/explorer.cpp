#include "tools/solver/explorer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <stdexcept>

#include "app/game_loop.h"
#include "engine/engine.h"
#include "game/inventory/inventory_bar.h"
#include "game/puzzles/number_locks.h"
#include "game/room/moves.h"
#include "game/room/room_rules.h"
#include "game/state/flag_stores.h"
#include "game/state/saved_flags.h"
#include "platform/headless/headless_platform.h"

namespace solver {
namespace {

constexpr int kFirstSelectionFlag = 11, kLastSelectionFlag = 20;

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

    // The room as a new game from the title opens it, with the story and
    // how-to windows that greet a first visit closed again.
    void newGame() {
        game::FlagManager::Peek()->ResetFlags();
        loadRoom();
        for (const char* window : {"storywindowCloseButton", "HowtoCloseButton"}) {
            engine::GameObject* close = engine().find(window);
            if (!close) throw std::runtime_error(std::string("the room has no ") + window);
            tapAt(close->canvasRect().centre());
        }
        runFor(1.0);  // the how-to window slides away
        settle();
        deselect();
    }

    // Saves the progress flags, then continues: the room loaded again from the save.
    void saveAndContinue(const std::bitset<kFlags>& flags) {
        setFlags(flags);
        game::saveProgress();
        game::FlagManager::Peek()->ResetFlags();
        game::loadProgress();
        loadRoom();
        settle();
        deselect();
    }

    void loadRoom() {
        if (!engine().loadSceneNow(options_.room)) throw std::runtime_error("the room '" + options_.room + "' did not load");
        engine().frame(options_.dt);
        if (!parts_.find(engine())) throw std::runtime_error("'" + options_.room + "' is not a room with rules");
        drain();
    }

    void setFlags(const std::bitset<kFlags>& flags) {
        auto& store = game::FlagManager::Peek()->flags;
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
            if (!game::flag(kFirstSelectionFlag + static_cast<int>(i)) || !slots[i]) continue;
            const engine::Vec2 p = slots[i]->canvasRect().centre();
            bool reached = false;
            for (engine::GameObject* h = engine().findById(engine().drawList().touchedAt(p)); h && !reached; h = h->parent())
                reached = h == slots[i];
            if (reached) tapAt(p);
        }
    }

    void runFor(double seconds) {
        for (double t = 0; t < seconds; t += options_.dt) frame(options_.dt);
    }

    // Whether the frames since the last look asked the fade service for the ending.
    bool escaped() {
        bool out = false;
        for (const auto& fade : engine().trace().take("fades"))
            if (fade.value("scene", "") == "ending1") out = true;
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
        const game::RoomRules* room = game::roomRules();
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
    platform::HeadlessPlatform platform_;
    std::unique_ptr<app::GameRun> run_;
    RoomParts parts_;
};

std::bitset<kFlags> savedForm(std::bitset<kFlags> flags) {
    // Every visit to the room starts with nothing selected, so saves that differ only there continue alike.
    for (int i = kFirstSelectionFlag; i <= kLastSelectionFlag; ++i) flags[i] = false;
    return flags;
}

class Explorer {
public:
    explicit Explorer(const ExploreOptions& o) : options_(o), world_(std::make_unique<World>(o)) {
        graph_.nodes.push_back({});  // the escape
        graph_.continueLabel = label("(save, back to the title, continue)", {});
    }

    Graph run() {
        world_->newGame();
        const RoomState start = world_->parts().capture();
        locks_ = graph_.locks = start.locksAtCode.size();
        graph_.shown = start.shown.size();
        collectBindings();
        add(start, -1, -1);
        while (!queue_.empty()) {
            while (!queue_.empty()) {
                const int n = queue_.front();
                queue_.pop_front();
                expand(n);
                if (const char* limit = std::getenv("ONEROOM_SOLVER_LIMIT"); limit && n > std::atoi(limit)) {
                    std::set<std::string> flagSets, progress, shown;
                    std::map<int, int> perView;
                    for (size_t v = 1; v < graph_.nodes.size(); ++v) {
                        RoomState st = graph_.state(static_cast<int>(v));
                        flagSets.insert(st.flags.to_string());
                        std::string sh;
                        for (bool b : st.shown) sh += b ? '1' : '0';
                        shown.insert(sh);
                        for (int i = 11; i <= 20; ++i) st.flags[i] = false;
                        progress.insert(st.flags.to_string());
                    }
                    std::fprintf(stderr, "flags %zu, without selection %zu, shown %zu\n", flagSets.size(), progress.size(), shown.size());
                    for (const auto& sh : shown) std::fprintf(stderr, "%s\n", sh.c_str());
                    std::exit(3);
                }
                if (std::getenv("ONEROOM_SOLVER_PROGRESS") && n % 5000 == 0) {
                    std::set<std::string> progress;
                    for (size_t v = 1; v < graph_.nodes.size(); ++v) progress.insert(graph_.nodes[v].key.substr(0, 32));
                    std::fprintf(stderr, "%d expanded, %zu states, %zu queued, %zu flag sets\n", n, graph_.nodes.size(), queue_.size(), progress.size());
                }
            }
            continueFromSaves();
        }
        graph_.viewsSeen.insert(world_->viewsSeen.begin(), world_->viewsSeen.end());
        graph_.closeupsSeen.insert(world_->closeupsSeen.begin(), world_->closeupsSeen.end());
        for (const Node& n : graph_.nodes) {
            if (n.key.empty()) continue;
            const RoomState s = graph_.state(static_cast<int>(&n - graph_.nodes.data()));
            graph_.viewsSeen.insert(s.view);
            if (s.closeup != kParked) graph_.closeupsSeen.insert(s.closeup);
        }
        return std::move(graph_);
    }

private:
    int label(const std::string& text, std::vector<std::string> handlers) {
        auto [it, fresh] = labelIds_.try_emplace(text, static_cast<int>(graph_.labels.size()));
        if (fresh) {
            graph_.labels.push_back(text);
            graph_.handlers.push_back(std::move(handlers));
        }
        return it->second;
    }

    // Whether a tap on o runs a row that tests flag: the only taps a selection can change.
    bool reads(const engine::GameObject& o, int flag) {
        for (const auto& b : o.button->onClick) {
            const std::string name = b.type + "." + b.method;
            auto it = reads_.find(name);
            if (it == reads_.end()) it = reads_.emplace(name, flagsRead(b.type, b.method)).first;
            if (it->second.count(flag)) return true;
        }
        return false;
    }

    static std::set<int> flagsRead(const std::string& type, const std::string& method) {
        std::set<int> out;
        const game::RoomRules* room = game::roomRules();
        const game::TypeRules* t = room ? room->find(type) : nullptr;
        if (!t) return out;
        std::vector<std::string> todo = {method};
        std::set<std::string> done;
        while (!todo.empty()) {
            const std::string name = todo.back();
            todo.pop_back();
            if (!done.insert(name).second) continue;
            const game::HandlerRules* h = t->family.find(name);
            if (!h)
                for (const auto& sw : t->switches)
                    if (sw.name == name) h = &sw;
            if (!h) {
                // A handler of code, not rows (the escape): assume it may read anything.
                for (int f = kFirstSelectionFlag; f <= kLastSelectionFlag; ++f) out.insert(f);
                continue;
            }
            for (const game::Rule& r : h->rules) {
                for (const game::Cond& c : r.when) out.insert(c.flag);
                for (const game::Effect& e : r.then)
                    if (e.op == game::Op::Run) todo.push_back(e.name);
            }
        }
        return out;
    }

    static std::vector<std::string> handlersOf(const engine::GameObject& o) {
        std::vector<std::string> out;
        for (const auto& b : o.button->onClick) out.push_back(b.type + "." + b.method);
        return out;
    }

    void collectBindings() {
        const game::RoomRules* room = game::roomRules();
        std::vector<const engine::GameObject*> stack;
        for (const auto& root : world_->engine().roots()) stack.push_back(root.get());
        while (!stack.empty()) {
            const engine::GameObject* o = stack.back();
            stack.pop_back();
            for (const auto& c : o->children()) stack.push_back(c.get());
            if (!o->button) continue;
            for (const auto& b : o->button->onClick)
                if (room && room->find(b.type)) graph_.boundHandlers.insert(b.type + "." + b.method);
        }
    }

    int add(const RoomState& s, int parent, int via) {
        std::string key = s.key();
        auto [it, fresh] = ids_.try_emplace(key, static_cast<int>(graph_.nodes.size()));
        if (fresh) {
            graph_.nodes.push_back({std::move(key), parent, via});
            queue_.push_back(it->second);
        }
        return it->second;
    }

    void edge(int to, int lbl, int cost) { pending_.push_back({to, lbl, cost}); }

    // Plays taps (button, point) from the state `from`, and records where they lead.
    void play(int n, const RoomState& from, const std::string& fromKey, const std::vector<int>& dialsBefore,
              const std::vector<const Target*>& taps) {
        std::string text;
        std::vector<std::string> handlers;
        for (const Target* t : taps) {
            text += (text.empty() ? "" : " ") + t->object->name();
            for (auto& h : handlersOf(*t->object)) handlers.push_back(h);
        }
        const int lbl = label(text, handlers);
        const std::string& last = taps.back()->object->name();
        if (escapes_.count(last)) {  // known to escape: every later tap on it is the escape again
            edge(Graph::kEnd, lbl, static_cast<int>(taps.size()));
            return;
        }
        world_->parts().restore(from);
        for (const Target* t : taps) world_->tapAt(t->at);
        if (world_->escaped()) {
            escapes_.insert(last);
            graph_.buttonChanged[last] = true;
            edge(Graph::kEnd, lbl, static_cast<int>(taps.size()));
            world_ = std::make_unique<World>(options_);  // the fade to the ending is under way: a fresh game
            world_->loadRoom();
            return;
        }
        world_->settle();
        RoomParts& parts = world_->parts();
        RoomState to = parts.capture();
        const bool changed = to.key() != fromKey || parts.dialValues() != dialsBefore;
        graph_.buttonChanged[last] |= changed;
        world_->deselect();
        to = parts.capture();
        if (to.key() != fromKey) edge(add(to, n, lbl), lbl, static_cast<int>(taps.size()));
    }

    // Every tap from node n, and every tap with an item selected first, each from n's state restored.
    void expand(int n) {
        const RoomState from = graph_.state(n);
        world_->parts().restore(from);
        const std::vector<int> dialsBefore = world_->parts().dialValues();
        const std::string fromKey = from.key();
        pending_.clear();
        const std::vector<Target> plain = world_->targets();
        std::vector<std::vector<const Target*>> dialTaps(locks_);  // per lock, in dial order
        for (const Target& t : plain) {
            if (auto [lock, dial] = world_->parts().dialOf(t.object); lock >= 0) {
                auto& dials = dialTaps[lock];
                if (dials.size() <= static_cast<size_t>(dial)) dials.resize(dial + 1, nullptr);
                dials[dial] = &t;
            }
        }
        const std::vector<engine::GameObject*>& slots = world_->parts().slots();
        for (const Target& t : plain) {
            play(n, from, fromKey, dialsBefore, {&t});
            if (std::find(slots.begin(), slots.end(), t.object) == slots.end()) continue;
            // The item in this slot selected, then each thing the player can tap with it.
            world_->parts().restore(from);
            world_->tapAt(t.at);
            const int selection = kFirstSelectionFlag + static_cast<int>(std::find(slots.begin(), slots.end(), t.object) - slots.begin());
            const std::vector<Target> withItem = world_->targets();
            for (const Target& u : withItem)
                if (std::find(slots.begin(), slots.end(), u.object) == slots.end() && reads(*u.object, selection))
                    play(n, from, fromKey, dialsBefore, {&t, &u});
        }
        // A lock whose dials are all on the screen and not at its code: turn them to it.
        for (size_t l = 0; l < locks_; ++l) {
            const game::DialLock* lock = world_->parts().locks()[l];
            const auto& dials = dialTaps[l];
            if (from.locksAtCode[l] || static_cast<int>(dials.size()) != lock->dials() ||
                std::find(dials.begin(), dials.end(), nullptr) != dials.end())
                continue;
            world_->parts().restore(from);
            std::string text;
            int cost = 0;
            for (int dial = 0; dial < lock->dials(); ++dial) {
                const int times = lock->code[dial];
                for (int k = 0; k < times; ++k) world_->tapAt(dials[dial]->at);
                cost += times;
                text += (text.empty() ? "" : " ") + dials[dial]->object->name() + "×" + std::to_string(times);
            }
            world_->settle();
            const RoomState to = world_->parts().capture();
            const int lbl = label(text, {});
            if (to.key() != fromKey) edge(add(to, n, lbl), lbl, cost);
        }
        Node& node = graph_.nodes[n];
        node.firstEdge = static_cast<int>(graph_.edges.size());
        node.edgeCount = static_cast<int>(pending_.size());
        graph_.edges.insert(graph_.edges.end(), pending_.begin(), pending_.end());
    }

    // Each new set of saved flags, continued once; a few by a real load, the rest
    // by setting the state a real load gives, compared on those few.
    void continueFromSaves() {
        const size_t count = graph_.nodes.size();
        for (size_t n = continuedUpTo_; n < count; ++n) {
            if (n == Graph::kEnd) continue;
            const std::bitset<kFlags> saved = savedForm(graph_.state(static_cast<int>(n)).flags);
            if (!savedSeen_.insert(saved.to_string()).second) continue;
            world_->saveAndContinue(saved);
            ++graph_.continues;
            const int to = add(world_->parts().capture(), static_cast<int>(n), graph_.continueLabel);
            graph_.continueEdges.push_back({static_cast<int>(n), to});
        }
        continuedUpTo_ = count;
    }

    ExploreOptions options_;
    std::unique_ptr<World> world_;
    Graph graph_;
    size_t locks_ = 0;
    std::unordered_map<std::string, int> ids_, labelIds_;
    std::set<std::string> escapes_;
    std::unordered_map<std::string, std::set<int>> reads_;
    std::set<std::string> savedSeen_;
    std::deque<int> queue_;
    std::vector<Edge> pending_;
    size_t continuedUpTo_ = 1;
};

}  // namespace

Graph explore(const ExploreOptions& options) { return Explorer(options).run(); }

}  // namespace solver
