#include "tools/solver/explorer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "tools/solver/world.h"

namespace solver {
namespace {

std::bitset<kFlags> savedForm(std::bitset<kFlags> flags, const std::vector<int>& selection) {
    // Every visit to the room starts with nothing selected, so saves that differ only there continue alike.
    for (int i : selection) flags[i] = false;
    return flags;
}

// A place the player can stand: a view and the close-up open over it.
int positionOf(const RoomState& s) { return s.view * 64 + (s.closeup + 1); }
void placeAt(RoomState& s, int position) {
    s.view = position / 64;
    s.closeup = position % 64 - 1;
}

// The state without the place: what a node of the graph is.
std::string progressKey(RoomState s) {
    s.view = 0;
    s.closeup = kParked;
    return s.key();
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
        fresh_ = world_->freshAtLoad();
        graph_.locks = start.locksAtCode.size();
        graph_.shown = start.shown.size();
        graph_.selection = world_->selection();
        collectBindings();
        add(start, -1, -1);
        while (!queue_.empty()) {
            const int n = queue_.front();
            queue_.pop_front();
            expand(n);
            continueFrom(n);
        }
        graph_.viewsSeen.insert(world_->viewsSeen.begin(), world_->viewsSeen.end());
        graph_.closeupsSeen.insert(world_->closeupsSeen.begin(), world_->closeupsSeen.end());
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
    bool reads(const engine::GameObject& o, int flag) { return readSet(o).count(flag) > 0; }

    const std::set<int>& readSet(const engine::GameObject& o) {
        auto it = readsByObject_.find(o.id());
        if (it != readsByObject_.end()) return it->second;
        std::set<int> all;
        for (const auto& b : o.button->onClick) {
            const std::set<int> one = flagsRead(b.type, b.method);
            all.insert(one.begin(), one.end());
        }
        return readsByObject_.emplace(o.id(), std::move(all)).first->second;
    }

    std::set<int> flagsRead(const std::string& type, const std::string& method) {
        std::set<int> out;
        const game::RoomRules* room = game::roomRules(world_->engine().run());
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
                // A handler of code, not rows (the escape): it may read anything.
                for (int f = 0; f < kFlags; ++f) out.insert(f);
                continue;
            }
            for (const game::Rule& r : h->rules) {
                for (const game::Cond& c : r.when)
                    if (c.flag >= 0) out.insert(c.flag);  // the dials' condition: the locks are in every key
                for (const game::Effect& e : r.then) {
                    if (e.op == game::Op::Run || e.op == game::Op::Later) todo.push_back(e.name);
                    // A flag set or cleared is part of what the tap does: where it already holds, the tap does less.
                    if (e.op == game::Op::Set || e.op == game::Op::Clear) out.insert(e.n);
                }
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
        const game::RoomRules* room = game::roomRules(world_->engine().run());
        if (room) graph_.roomViews = room->views, graph_.roomCloseups = static_cast<int>(room->closeups.size());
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

    // The node of s's progress; entered at s's place.
    int add(const RoomState& s, int parent, int via) {
        std::string key = progressKey(s);
        auto [it, fresh] = ids_.try_emplace(key, static_cast<int>(graph_.nodes.size()));
        if (fresh) {
            Node node;
            node.key = std::move(key);
            node.parent = parent;
            node.parentLabel = via;
            node.entry = positionOf(s);
            graph_.nodes.push_back(std::move(node));
            entries_.emplace_back();
            queue_.push_back(it->second);
        }
        entries_[it->second].insert(positionOf(s));
        return it->second;
    }

    // Keys of the tap and target tables: 64-bit mixes (a collision among a
    // few hundred thousand entries is a chance in some ten million).
    struct Mix {
        uint64_t value = 0x9e3779b97f4a7c15ull;
        void add(uint64_t v) {
            value ^= v + 0x9e3779b97f4a7c15ull + (value << 6) + (value >> 2);
            value *= 0xbf58476d1ce4e5b9ull;
        }
    };

    // What can be hit depends on the shown state of what lies on the place
    // (the room part) and in the inventory (the rest); each is kept apart.
    uint64_t partKey(const RoomState& s, bool room, uint64_t prefix) const {
        Mix m;
        m.add(prefix);
        m.add(room ? 1 : 2);
        m.add(room ? static_cast<uint64_t>(positionOf(s)) : static_cast<uint64_t>(s.closeup + 1));
        const auto& views = world_->parts().trackedView();
        const auto& closeups = world_->parts().trackedCloseup();
        uint64_t bits = 0;
        int count = 0;
        for (size_t k = 0; k < s.shown.size(); ++k) {
            const bool inRoom = views[k] != 0 || closeups[k] != kParked;
            const bool here =
                room ? (views[k] == s.view || (closeups[k] != kParked && closeups[k] == s.closeup)) : !inRoom;
            if (!here) continue;
            bits = bits << 1 | (s.shown[k] ? 1 : 0);
            if (++count % 60 == 0) m.add(bits), bits = 0;
        }
        m.add(bits);
        m.add(count);
        return m.value;
    }

    // What a tap does depends on the place, the flags its rows test and
    // write, the shown state of its types' objects and the locks.
    uint64_t tapKey(const RoomState& s, const std::vector<const Target*>& taps) {
        Mix m;
        m.add(positionOf(s));
        for (bool b : s.locksAtCode) m.add(b ? 3 : 5);
        for (const Target* t : taps) {
            m.add(t->object->id());
            for (int f : readSet(*t->object)) m.add(s.flags[f] ? 7 : 11);
            for (int k : objectsOf(*t->object)) m.add(s.shown[k] ? 13 : 17);
        }
        return m.value;
    }

    // The tracked objects that the rows of o's handlers' types show and hide.
    const std::vector<int>& objectsOf(const engine::GameObject& o) {
        auto it = objectsByButton_.find(o.id());
        if (it != objectsByButton_.end()) return it->second;
        std::vector<int> out;
        const auto& parts = world_->parts();
        for (const auto& b : o.button->onClick) {
            const auto& [from, count] = parts.trackedRange(b.type);
            for (int k = from; k < from + count; ++k) out.push_back(k);
        }
        return objectsByButton_.emplace(o.id(), std::move(out)).first->second;
    }

    bool inRoom(const engine::GameObject* o) const {
        for (const engine::GameObject* at = o; at; at = at->parent())
            if (at == world_->parts().moves()->PanelRooms || at == world_->parts().moves()->PanelItems) return true;
        return false;
    }

    // The buttons the player can hit in s: the room part and the inventory part, each kept by its key.
    std::vector<Target> targetsAt(const RoomState& s, const Target* selecting = nullptr) {
        const uint64_t prefix = selecting ? selecting->object->id() : 0;
        const uint64_t room = partKey(s, true, prefix), rest = partKey(s, false, prefix);
        auto r = targets_.find(room), i = targets_.find(rest);
        if (r == targets_.end() || i == targets_.end()) {
            world_->parts().restore(s);
            if (selecting) world_->tapAt(selecting->at);
            std::vector<Target> inRoomPart, restPart;
            for (const Target& t : world_->targets()) (inRoom(t.object) ? inRoomPart : restPart).push_back(t);
            r = targets_.insert_or_assign(room, std::move(inRoomPart)).first;
            i = targets_.insert_or_assign(rest, std::move(restPart)).first;
        }
        std::vector<Target> out = r->second;
        out.insert(out.end(), i->second.begin(), i->second.end());
        return out;
    }

    // What taps do from s: another place (a walk), nothing, or a new state.
    struct Outcome {
        enum Kind { Nothing, Walk, Progress, Escape } kind;
        int position = 0;
        RoomState to;
    };

    Outcome play(const RoomState& s, const std::vector<const Target*>& taps) {
        const uint64_t key = tapKey(s, taps);
        if (auto it = walks_.find(key); it != walks_.end())
            return {it->second < 0 ? Outcome::Nothing : Outcome::Walk, it->second, {}};
        const engine::GameObject& last = *taps.back()->object;
        if (escapes_.count(last.name())) return {Outcome::Escape, 0, {}};
        RoomParts* parts = &world_->parts();
        parts->restore(s);
        const std::vector<int> dialsBefore = parts->dialValues();
        for (const Target* t : taps) world_->tapAt(t->at);
        if (world_->escaped()) {
            escapes_.insert(last.name());
            graph_.buttonChanged[last.name()] = true;
            graph_.viewsSeen.insert(world_->viewsSeen.begin(), world_->viewsSeen.end());
            graph_.closeupsSeen.insert(world_->closeupsSeen.begin(), world_->closeupsSeen.end());
            world_.reset();  // the fade to the ending is under way: a fresh game
            world_ = std::make_unique<World>(options_);
            world_->newGame();
            forgetObjects();
            rebuilt_ = true;
            return {Outcome::Escape, 0, {}};
        }
        world_->settle();
        RoomState to = parts->capture();
        const bool same = to.key() == s.key();
        graph_.buttonChanged[last.name()] |= !same || parts->dialValues() != dialsBefore;
        world_->deselect();
        to = parts->capture();
        RoomState placed = to;
        placeAt(placed, positionOf(s));
        if (placed.key() == s.key()) {
            const int position = positionOf(to);
            walks_.emplace(key, position == positionOf(s) ? -1 : position);
            return {position == positionOf(s) ? Outcome::Nothing : Outcome::Walk, position, {}};
        }
        return {Outcome::Progress, 0, std::move(to)};
    }

    // Objects of the old world are gone: what was keyed by them goes too.
    void forgetObjects() {
        walks_.clear();
        targets_.clear();
        readsByObject_.clear();
        objectsByButton_.clear();
    }

    // Every place the player can walk to in node n's state, and every tap
    // from each, with an item selected first where the item matters.
    void expand(int n) {
        const RoomState base = graph_.state(n);
        pending_.clear();
        std::map<int, int> distance;  // place → taps from the entry
        std::set<int> closeupsPlayed;
        std::deque<int> places;
        for (int p : entries_[n]) {
            distance.emplace(p, 0);
            places.push_back(p);
        }
        while (!places.empty()) {
            const int p = places.front();
            places.pop_front();
            RoomState s = base;
            placeAt(s, p);
            // Played again from the start when the escape replaced the game (its objects went with it).
            auto playPlace = [&]() -> bool {
                rebuilt_ = false;
                const std::vector<Target> plain = targetsAt(s);
                const int d = distance[p];
                auto walkTo = [&](int q, int cost) {
                    if (!distance.emplace(q, d + cost).second) return;
                    // A close-up covers the view it opens over: what it offers is the same over every
                    // view, so it is played over the first one only (its taps land back where it opened).
                    const int closeup = q % 64 - 1;
                    if (closeup != kParked && !closeupsPlayed.insert(closeup).second) return;
                    places.push_back(q);
                };
                auto step = [&](const std::vector<const Target*>& taps) {
                    std::string text;
                    std::vector<std::string> handlers;
                    for (size_t i = 0; i < taps.size();) {
                        size_t j = i;
                        while (j < taps.size() && taps[j]->object == taps[i]->object) ++j;
                        text += (text.empty() ? "" : " ") + taps[i]->object->name() +
                                (j - i > 1 ? "×" + std::to_string(j - i) : "");
                        for (auto& h : handlersOf(*taps[i]->object)) handlers.push_back(h);
                        i = j;
                    }
                    const int lbl = label(text, handlers);
                    const int cost = static_cast<int>(taps.size());
                    Outcome o = play(s, taps);
                    if (o.kind == Outcome::Walk) walkTo(o.position, cost);
                    if (o.kind == Outcome::Escape) pending_.push_back({Graph::kEnd, lbl, d + cost, p});
                    if (o.kind == Outcome::Progress) pending_.push_back({add(o.to, n, lbl), lbl, d + cost, p});
                };
                const std::vector<engine::GameObject*>& slots = world_->parts().slots();
                std::vector<std::vector<const Target*>> dialTaps(graph_.locks);
                for (const Target& t : plain) {
                    if (auto [lock, dial] = world_->parts().dialOf(t.object); lock >= 0) {
                        auto& dials = dialTaps[lock];
                        if (dials.size() <= static_cast<size_t>(dial)) dials.resize(dial + 1, nullptr);
                        dials[dial] = &t;
                    }
                }
                for (const Target& t : plain) {
                    step({&t});
                    if (rebuilt_) return false;
                    const auto slot = std::find(slots.begin(), slots.end(), t.object);
                    if (slot == slots.end()) continue;
                    // The item in this slot selected, then each thing whose rows ask for it.
                    const size_t at = slot - slots.begin();
                    if (at >= graph_.selection.size()) continue;
                    const int selection = graph_.selection[at];
                    const std::vector<Target> withItem = targetsAt(s, &t);
                    for (const Target& u : withItem)
                        if (std::find(slots.begin(), slots.end(), u.object) == slots.end() &&
                            reads(*u.object, selection)) {
                            step({&t, &u});
                            // An item used on a door can leave the room: its objects are gone.
                            if (rebuilt_) return false;
                        }
                }
                // A lock whose dials are all on the screen: turn them to its code and press its answer.
                for (size_t l = 0; l < graph_.locks; ++l) {
                    const game::DialLock* lock = world_->parts().locks()[l];
                    const auto& dials = dialTaps[l];
                    const Target* answer = nullptr;
                    for (const Target& t : plain)
                        for (const auto& b : t.object->button->onClick)
                            if (b.type == lock->type().name && world_->parts().dialOf(t.object).first < 0) answer = &t;
                    if (!answer || static_cast<int>(dials.size()) != lock->dials() ||
                        std::find(dials.begin(), dials.end(), nullptr) != dials.end())
                        continue;
                    std::vector<const Target*> taps;
                    for (int dial = 0; dial < lock->dials(); ++dial)
                        for (int k = 0; k < lock->code[dial]; ++k) taps.push_back(dials[dial]);
                    taps.push_back(answer);
                    step(taps);
                    if (rebuilt_) return false;
                }
                return true;
            };
            while (!playPlace()) {
            }
        }
        Node& node = graph_.nodes[n];
        node.places = static_cast<int>(distance.size());
        graph_.states += distance.size();
        for (const auto& [p, d] : distance) {
            RoomState s = base;
            placeAt(s, p);
            graph_.viewsSeen.insert(s.view);
            node.views.insert(s.view);
            if (s.closeup != kParked) graph_.closeupsSeen.insert(s.closeup);
        }
        node.firstEdge = static_cast<int>(graph_.edges.size());
        node.edgeCount = static_cast<int>(pending_.size());
        graph_.edges.insert(graph_.edges.end(), pending_.begin(), pending_.end());
    }

    // Saving in node n's state and continuing: once per set of saved flags.
    void continueFrom(int n) {
        const std::bitset<kFlags> saved = savedForm(graph_.state(n).flags, graph_.selection);
        auto [it, fresh] = continued_.try_emplace(saved.to_string(), -1);
        if (fresh) {
            // The first few by a real save and load; the rest as that load leaves the room, compared on those.
            RoomState viaLoad;
            const bool real = graph_.continues < options_.realContinues;
            if (real) {
                world_->saveAndContinue(saved);
                viaLoad = world_->parts().capture();
                forgetObjects();
            }
            RoomState made = world_->continued(fresh_, saved);
            if (real && made.key() != viaLoad.key())
                throw std::runtime_error("a continued game differs from what setting its state gives");
            ++graph_.continues;
            it->second = add(made, n, graph_.continueLabel);
        }
        graph_.continueEdges.push_back({n, it->second});
    }

    ExploreOptions options_;
    std::unique_ptr<World> world_;
    Graph graph_;
    RoomState fresh_;
    std::unordered_map<std::string, int> ids_, labelIds_;
    std::vector<std::set<int>> entries_ = {{}};
    std::unordered_map<uint64_t, int> walks_;  // tap key → place walked to; -1: nothing changes
    std::unordered_map<uint64_t, std::vector<Target>> targets_;
    std::unordered_map<uint64_t, std::set<int>> readsByObject_;
    std::unordered_map<uint64_t, std::vector<int>> objectsByButton_;
    std::unordered_map<std::string, int> continued_;
    std::set<std::string> escapes_;
    std::deque<int> queue_;
    std::vector<Edge> pending_;
    bool rebuilt_ = false;
};

}  // namespace

Graph explore(const ExploreOptions& options) { return Explorer(options).run(); }

}  // namespace solver
