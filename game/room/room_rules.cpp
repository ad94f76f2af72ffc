#include "game/room/room_rules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/json_reader.h"

#include "game/room/rule_component.h"
#include "game/state/flag_stores.h"

namespace game {

using nlohmann::json;

int TypeRules::objectNumber(std::string_view name) const {
    for (size_t k = 0; k < objects.size(); ++k)
        if (objects[k] == name) return static_cast<int>(k) + 1;
    return 0;
}

const TypeRules* RoomRules::find(std::string_view type) const {
    for (const auto& t : types)
        if (t.type == type) return &t;
    return nullptr;
}

int RoomRules::closeupNumber(std::string_view name) const {
    for (size_t c = 0; c < closeups.size(); ++c)
        if (closeups[c] == name) return static_cast<int>(c);
    return -1;
}

namespace {

struct Fault {
    std::string line;
};

Effect effect(Op op, int n = 0, std::string name = {}, double seconds = 0) { return {op, n, std::move(name), seconds}; }

// Where a fault lies, for its message: "room1.rules.json: Moves.Idou05zarn row 2".
struct Where {
    std::string text;
    [[noreturn]] void fail(const std::string& what) const { throw Fault{text + ": " + what}; }
    Where at(const std::string& more) const { return {text + more}; }
};

void onlyKeys(const Where& w, const json& j, std::initializer_list<const char*> keys) {
    if (!j.is_object()) w.fail("expected an object");
    for (const auto& item : j.items()) {
        // A named key, not a structured binding: lambdas capture those only from clang 16 (the web build's is older).
        const std::string& key = item.key();
        if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return key == k; }) == keys.end())
            w.fail("unknown key \"" + key + "\"");
    }
}

int whole(const Where& w, const json& v, const std::string& what, int lowest, int highest) {
    if (!v.is_number_integer() || v.get<long long>() < lowest || v.get<long long>() > highest)
        w.fail(what + ": expected a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
    return v.get<int>();
}

std::vector<std::string> names(const Where& w, const json& v, const std::string& what) {
    if (!v.is_array()) w.fail(what + ": expected a list of names");
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto& n : v) {
        if (!n.is_string() || n.get<std::string>().empty()) w.fail(what + ": expected a list of names");
        if (!seen.insert(n.get<std::string>()).second) w.fail(what + ": '" + n.get<std::string>() + "' is given twice");
        out.push_back(n);
    }
    return out;
}

// "127" → 127 within [lowest, highest]; anything else fails.
int number(const Where& w, std::string_view text, const std::string& what, int lowest, int highest) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || n < lowest || n > highest)
        w.fail(what + ": '" + std::string(text) + "' is no number from " + std::to_string(lowest) + " to " +
               std::to_string(highest));
    return n;
}

// Split at white space as a stream would, without one: the browser's module carries no iostreams.
std::vector<std::string> words(const std::string& text) {
    constexpr const char* kSpace = " \t\n\v\f\r";
    std::vector<std::string> out;
    for (size_t at = text.find_first_not_of(kSpace); at != std::string::npos; at = text.find_first_not_of(kSpace, at)) {
        const size_t end = std::min(text.find_first_of(kSpace, at), text.size());
        out.push_back(text.substr(at, end - at));
        at = end;
    }
    return out;
}

Cond parseCond(const Where& w, const json& v, const TypeRules& t) {
    if (!v.is_string()) w.fail("a condition must be a text such as \"F12\", \"!F12\" or \"dials\"");
    const std::string text = v;
    if (text == "dials") {
        if (t.dials == 0) w.fail("\"dials\": " + t.type + " has no dials");
        return {kDialsShowCode, true};
    }
    const bool isSet = !text.starts_with("!F");
    if (isSet && !text.starts_with('F')) w.fail("unknown condition '" + text + "' (expected F12, !F12 or dials)");
    const std::string_view digits = std::string_view(text).substr(isSet ? 1 : 2);
    if (digits.empty()) w.fail("unknown condition '" + text + "' (expected F12, !F12 or dials)");
    return {number(w, digits, "condition '" + text + "'", 0, kProgressFlagCount - 1), isSet};
}

// Effects name handlers that may come later in the file; checked once all are read.
struct PendingName {
    Where where;
    std::string name;
    bool mustBePrivate;  // a `later`; a `run` otherwise
    size_t from = 0;     // the handler whose row names it, and the row
    size_t row = 0;
};

Effect parseEffect(const Where& w, const json& v, const RoomRules& room, const TypeRules& t,
                   std::vector<PendingName>& pending) {
    if (!v.is_string()) w.fail("an effect must be a text such as \"view 12\"");
    const std::string text = v;
    const std::vector<std::string> word = words(text);
    auto needs = [&](size_t count) {
        if (word.size() != count) w.fail("effect '" + text + "' takes " + std::to_string(count - 1) + " argument(s)");
    };
    if (word.empty()) w.fail("an empty effect");
    const std::string& op = word[0];
    const int lastFlag = kProgressFlagCount - 1;
    if (op == "set" || op == "clear") {
        needs(2);
        return effect(op == "set" ? Op::Set : Op::Clear, number(w, word[1], "'" + text + "'", 0, lastFlag));
    }
    if (op == "sound") {
        needs(2);
        return effect(Op::Sound, number(w, word[1], "'" + text + "'", 0, 9999));
    }
    if (op == "view") {
        needs(2);
        return effect(Op::View, number(w, word[1], "'" + text + "'", 1, room.views));
    }
    if (op == "closeup") {
        needs(2);
        const int c = room.closeupNumber(word[1]);
        if (c < 0) w.fail("'" + text + "': no close-up " + word[1] + " in the close-up list");
        return effect(Op::Closeup, c);
    }
    if (op == "park") {
        needs(1);
        return effect(Op::ParkCloseup);
    }
    if (op == "show" || op == "hide") {
        needs(2);
        const int k = t.objectNumber(word[1]);
        if (k == 0) w.fail("'" + text + "': " + word[1] + " is not among the objects of " + t.type);
        return effect(op == "show" ? Op::Show : Op::Hide, k);
    }
    if (op == "run") {
        needs(2);
        pending.push_back({w, word[1], false});
        return effect(Op::Run, 0, word[1]);
    }
    if (op == "exit") {
        needs(2);
        return effect(Op::Exit, 0, word[1]);
    }
    if (op == "later") {
        needs(3);
        pending.push_back({w, word[1], true});
        double seconds = 0;
        auto [end, ec] = std::from_chars(word[2].data(), word[2].data() + word[2].size(), seconds);
        if (ec != std::errc() || end != word[2].data() + word[2].size() || seconds < 0 || seconds > 3600)
            w.fail("'" + text + "': the delay must be a number of seconds from 0 to 3600");
        return effect(Op::Later, 0, word[1], seconds);
    }
    w.fail("unknown effect '" + text + "'");
}

std::string rowPlace(const TypeRules& t, const HandlerRules& h) {
    return " " + t.type + (h.access == Access::Moment ? ":" : ".") + h.name;
}

HandlerRules parseHandler(const Where& typeWhere, const json& j, const RoomRules& room, const TypeRules& t,
                          std::vector<PendingName>& pending) {
    onlyKeys(typeWhere, j, {"name", "rows", "private", "moment"});
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        typeWhere.fail("a handler needs a \"name\"");
    HandlerRules h;
    h.name = j["name"];
    for (const char* flagKey : {"moment", "private"})
        if (j.contains(flagKey) && !j[flagKey].is_boolean())
            typeWhere.at(":" + rowPlace(t, h)).fail("\"" + std::string(flagKey) + "\": expected true or false");
    if (j.value("moment", false)) h.access = Access::Moment;
    else if (j.value("private", false)) h.access = Access::Private;
    const Where w = typeWhere.at(":" + rowPlace(t, h));
    if (h.access == Access::Moment && h.name != "start") w.fail("the only moment a rule may run at is \"start\"");
    if (!j.contains("rows") || !j["rows"].is_array() || j["rows"].empty()) w.fail("expected a list of rows");
    int index = 0;
    for (const auto& r : j["rows"]) {
        const Where rw = w.at(" row " + std::to_string(++index));
        onlyKeys(rw, r, {"if", "do"});
        Rule rule;
        if (r.contains("if")) {
            if (!r["if"].is_array()) rw.fail("\"if\": expected a list of conditions");
            for (const auto& c : r["if"]) rule.when.push_back(parseCond(rw, c, t));
        }
        if (!r.contains("do") || !r["do"].is_array() || r["do"].empty()) rw.fail("a row must do something");
        const size_t named = pending.size();
        for (const auto& e : r["do"]) rule.then.push_back(parseEffect(rw, e, room, t, pending));
        for (size_t k = named; k < pending.size(); ++k) pending[k].row = h.rules.size();
        h.rules.push_back(std::move(rule));
    }
    return h;
}

engine::MethodInfo methodOf(const HandlerRules& h, std::string origin) {
    engine::MethodInfo m;
    m.name = h.name;
    m.isPublic = h.access == Access::Public;
    m.origin = std::move(origin);
    m.call = [&h](engine::Component& c, double) { runRules(h, static_cast<RuleComponent&>(c).ruleContext()); };
    return m;
}

void addMethod(const Where& w, TypeRules& t, const engine::TypeInfo& info, const HandlerRules& h,
               const std::string& origin) {
    if (const auto it = info.methods.find(h.name); it != info.methods.end())
        w.fail(t.type + "." + h.name + " is given by " + origin + " and registered at " + it->second.origin);
    auto [it, fresh] = t.methods.try_emplace(h.name, methodOf(h, origin));
    if (!fresh) w.fail(t.type + "." + h.name + " is given twice: by " + it->second.origin + " and by " + origin);
}

void addSwitch(const Where& w, TypeRules& t, const engine::TypeInfo& info, HandlerRules h, const std::string& family) {
    t.switches.push_back(std::move(h));
    addMethod(w, t, info, t.switches.back(), w.text.substr(0, w.text.find(':')) + " " + family);
}

void addSwitches(const Where& w, const json& j, const RoomRules& room, TypeRules& t, const engine::TypeInfo& info) {
    auto stage = [&](int view, Access access) {
        addSwitch(w, t, info, {engine::familyName("STAGE%03d", view), {{{}, {effect(Op::View, view)}}}, access},
                  access == Access::Public ? "\"stages\"" : "\"private_stages\"");
    };
    if (j.contains("stages")) {
        const json& s = j["stages"];
        if (s == "every") {
            for (int v = 1; v <= room.views; ++v) stage(v, Access::Public);
        } else {
            if (!s.is_array()) w.fail("stages: expected \"every\" or a list of views");
            for (const auto& v : s) stage(whole(w, v, "stages", 1, room.views), Access::Public);
        }
    }
    if (j.contains("private_stages")) {
        if (!j["private_stages"].is_array()) w.fail("private_stages: expected a list of views");
        for (const auto& v : j["private_stages"]) stage(whole(w, v, "private_stages", 1, room.views), Access::Private);
    }
    if (j.contains("closeup_switches")) {
        if (!j["closeup_switches"].is_boolean()) w.fail("closeup_switches: expected true or false");
        if (j["closeup_switches"].get<bool>())
            for (size_t c = 0; c < room.closeups.size(); ++c)
                addSwitch(w, t, info, {room.closeups[c], {{{}, {effect(Op::Closeup, static_cast<int>(c))}}}},
                          "\"closeup_switches\"");
    }
    for (int d = 1; d <= t.dials; ++d)
        addSwitch(w, t, info, {"PushBotton" + std::to_string(d), {{{}, {effect(Op::Sound, 3), effect(Op::Dial, d)}}}}, "\"dials\"");
}

void addFields(const Where& w, TypeRules& t, const engine::TypeInfo& info) {
    auto add = [&](engine::FieldInfo f) {
        for (const auto& registered : info.fields)
            if (registered.name == f.name) w.fail("field '" + f.name + "' is registered by the code already");
        t.fields.push_back(std::move(f));
    };
    for (size_t k = 0; k < t.objects.size(); ++k) {
        engine::FieldInfo f;
        f.name = t.objects[k];
        f.kind = engine::FieldKind::Object;
        f.assign = [k](engine::Component& c, const json& v, const engine::ObjectResolver& resolve) {
            static_cast<RuleComponent&>(c).objectSlot(k) = v.is_null() ? nullptr : resolve(v.get<std::string>());
        };
        f.objects = [k](const engine::Component& c) {
            return std::vector<engine::GameObject*>{const_cast<RuleComponent&>(static_cast<const RuleComponent&>(c))
                                                        .objectSlot(k)};
        };
        add(std::move(f));
    }
    if (t.dials == 0) return;
    const size_t dials = t.dials, values = t.values;
    auto list = [&](const char* name, engine::FieldKind kind, engine::Needs needs, size_t length, auto member) {
        engine::FieldInfo f;
        f.name = name;
        f.kind = kind;
        f.needs = needs;
        f.exactLength = length;
        f.assign = [member](engine::Component& c, const json& v, const engine::ObjectResolver& resolve) {
            if (DialFields* d = static_cast<RuleComponent&>(c).dialFields()) member(*d, v, resolve);
        };
        add(std::move(f));
    };
    list("boxButton", engine::FieldKind::ObjectList, engine::Needs::Image, dials,
         [](DialFields& d, const json& v, const engine::ObjectResolver& resolve) {
             d.boxButton.clear();
             for (const auto& o : v) d.boxButton.push_back(o.is_null() ? nullptr : resolve(o.get<std::string>()));
         });
    t.fields.back().objects = [](const engine::Component& c) {
        DialFields* d = const_cast<RuleComponent&>(static_cast<const RuleComponent&>(c)).dialFields();
        return d ? d->boxButton : std::vector<engine::GameObject*>{};
    };
    list("boxPicture", engine::FieldKind::TextList, engine::Needs::Nothing, values,
         [](DialFields& d, const json& v, const engine::ObjectResolver&) { d.boxPicture = v.get<std::vector<std::string>>(); });
    list("buttonNumber", engine::FieldKind::IntList, engine::Needs::Nothing, dials,
         [](DialFields& d, const json& v, const engine::ObjectResolver&) { d.buttonNumber = v.get<std::vector<int>>(); });
    list("code", engine::FieldKind::IntList, engine::Needs::Nothing, dials,
         [](DialFields& d, const json& v, const engine::ObjectResolver&) { d.code = v.get<std::vector<int>>(); });
}

// The handlers' rows as a graph of what they run at once and what they schedule.
class CallGraph {
public:
    CallGraph(const RuleFamily& family, const std::unordered_map<std::string, size_t>& at,
              const std::vector<PendingName>& pending)
        : family_(family), pending_(pending), edges_(family.handlers.size()) {
        for (size_t p = 0; p < pending.size(); ++p) edges_[pending[p].from].push_back({at.at(pending[p].name), p});
    }

    // A handler that runs itself, or handlers that run each other, never return.
    void refuseRunCycles() const {
        enum Mark : char { Unseen, Open, Done };
        std::vector<Mark> mark(edges_.size(), Unseen);
        struct Frame {
            size_t handler, next;
        };
        std::vector<Frame> path;  // the handlers being run, each with its next edge to follow
        for (size_t start = 0; start < edges_.size(); ++start) {
            if (mark[start] != Unseen) continue;
            path.push_back({start, 0});
            mark[start] = Open;
            while (!path.empty()) {
                Frame& f = path.back();
                if (f.next == edges_[f.handler].size()) {
                    mark[f.handler] = Done;
                    path.pop_back();
                    continue;
                }
                const Edge e = edges_[f.handler][f.next++];
                if (pending_[e.pending].mustBePrivate) continue;
                if (mark[e.to] == Open) fail(e, "'run " + name(e.to) + "' closes a cycle: " + cycle(path, e.to));
                if (mark[e.to] == Unseen) {
                    mark[e.to] = Open;
                    path.push_back({e.to, 0});
                }
            }
        }
    }

    // Delayed calls that schedule one another in a round (a blink) are fine;
    // a row that starts two calls of its own round doubles them every round,
    // and a round that leads into another starts one more endless round each time.
    void refuseMultiplyingCalls() {
        findRounds();
        most_.assign(edges_.size(), -1);
        for (size_t h = 0; h < edges_.size(); ++h) {
            if (!inRound(h)) continue;
            for (size_t row = 0; row < family_.handlers[h].rules.size(); ++row)
                if (const int calls = callsInRound(h, row); calls >= 2)
                    fail(firstEdgeOf(h, row), "delayed calls without bound: the row schedules " + std::to_string(calls) +
                                                  " or more calls of " + roundNames(h) + ", which schedule it again");
        }
        // Tarjan's order finishes a round after every round it leads to.
        std::vector<size_t> endless(rounds_, SIZE_MAX);  // by round: a handler of an endless round it leads to
        std::vector<std::vector<size_t>> members(rounds_);
        for (size_t h = 0; h < edges_.size(); ++h) members[round_[h]].push_back(h);
        for (size_t r = 0; r < rounds_; ++r)
            for (size_t h : members[r])
                for (const Edge& e : edges_[h]) {
                    if (round_[e.to] == r) continue;
                    const size_t below = inRound(e.to) ? e.to : endless[round_[e.to]];
                    if (below == SIZE_MAX) continue;
                    if (inRound(h))
                        fail(e, "delayed calls without bound: each round of " + roundNames(h) + " starts another of " +
                                    roundNames(below));
                    endless[r] = below;
                }
    }

private:
    struct Edge {
        size_t to, pending;
    };

    const std::string& name(size_t h) const { return family_.handlers[h].name; }
    [[noreturn]] void fail(const Edge& e, const std::string& what) const { pending_[e.pending].where.fail(what); }
    std::string cycle(const auto& path, size_t back) const {
        std::string out;
        bool in = false;
        for (const auto& f : path) {
            in = in || f.handler == back;
            if (in) out += name(f.handler) + " -> ";
        }
        return out + name(back);
    }
    // The strongly connected parts of the graph (Tarjan's, without recursion):
    // handlers in one part lead to one another, a round of calls.
    void findRounds() {
        const size_t n = edges_.size(), unseen = SIZE_MAX;
        round_.assign(n, unseen);
        std::vector<size_t> index(n, unseen), low(n), stack;
        std::vector<bool> stacked(n, false);
        std::vector<std::pair<size_t, size_t>> walk;  // handler, next edge
        size_t counter = 0;
        rounds_ = 0;
        for (size_t start = 0; start < n; ++start) {
            if (index[start] != unseen) continue;
            walk.push_back({start, 0});
            while (!walk.empty()) {
                auto& [h, next] = walk.back();
                if (next == 0 && index[h] == unseen) {
                    index[h] = low[h] = counter++;
                    stack.push_back(h);
                    stacked[h] = true;
                }
                if (next < edges_[h].size()) {
                    const size_t to = edges_[h][next++].to;
                    if (index[to] == unseen) walk.push_back({to, 0});
                    else if (stacked[to]) low[h] = std::min(low[h], index[to]);
                    continue;
                }
                if (low[h] == index[h]) {
                    for (size_t g = SIZE_MAX; g != h;) {
                        g = stack.back();
                        stack.pop_back();
                        stacked[g] = false;
                        round_[g] = rounds_;
                    }
                    ++rounds_;
                }
                const size_t done = h;
                walk.pop_back();
                if (!walk.empty()) low[walk.back().first] = std::min(low[walk.back().first], low[done]);
            }
        }
    }
    // On a round: with others, or calling itself.
    bool inRound(size_t h) const {
        for (const Edge& e : edges_[h])
            if (round_[e.to] == round_[h]) return true;
        return false;
    }
    bool sameRound(size_t a, size_t b) const { return round_[a] == round_[b]; }
    std::string roundNames(size_t h) const {
        std::string names;
        for (size_t g = 0; g < edges_.size(); ++g)
            if (sameRound(g, h)) names += (names.empty() ? "" : ", ") + name(g);
        return names;
    }
    const Edge& firstEdgeOf(size_t h, size_t row) const {
        for (const Edge& e : edges_[h])
            if (pending_[e.pending].row == row) return e;
        return edges_[h].front();
    }
    // The calls of h's round that row of h schedules, with those of the handlers
    // it runs; counting stops at two, all that matters (runs can fan out too).
    int callsInRound(size_t h, size_t row) {
        int calls = 0;
        for (const Edge& e : edges_[h]) {
            if (pending_[e.pending].row != row || !sameRound(h, e.to)) continue;
            calls = std::min(2, calls + (pending_[e.pending].mustBePrivate ? 1 : mostCalls(e.to)));
        }
        return calls;
    }
    // Runs form no cycle (refused first), so this ends.
    int mostCalls(size_t h) {
        if (most_[h] < 0) {
            int most = 0;
            for (size_t row = 0; row < family_.handlers[h].rules.size(); ++row) most = std::max(most, callsInRound(h, row));
            most_[h] = most;
        }
        return most_[h];
    }

    const RuleFamily& family_;
    const std::vector<PendingName>& pending_;
    std::vector<std::vector<Edge>> edges_;  // by handler, in file order
    std::vector<size_t> round_;             // by handler: the round it belongs to
    size_t rounds_ = 0;
    std::vector<int> most_;
};

void checkCalls(const RuleFamily& family, const std::unordered_map<std::string, size_t>& at,
                const std::vector<PendingName>& pending) {
    CallGraph graph(family, at, pending);
    graph.refuseRunCycles();
    graph.refuseMultiplyingCalls();
}

void parseType(const Where& fileWhere, size_t index, const json& j, RoomRules& room, const engine::TypeRegistry& types,
               std::unordered_map<std::string, size_t>& seen) {
    const Where w0 = fileWhere.at(": types[" + std::to_string(index) + "]");
    onlyKeys(w0, j,
             {"type", "kind", "objects", "stages", "private_stages", "closeup_switches", "dials", "values", "handlers"});
    if (!j.contains("type") || !j["type"].is_string() || j["type"].get<std::string>().empty())
        w0.fail("expected \"type\": a component type");
    const std::string name = j["type"];
    const Where w = w0.at(" (" + name + ")");
    if (auto [it, fresh] = seen.try_emplace(name, index); !fresh)
        w.fail(name + " is given twice: types[" + std::to_string(it->second) + "] and types[" + std::to_string(index) +
               "]");
    const engine::TypeInfo* info = types.registered(name);
    std::shared_ptr<engine::TypeInfo> declared;
    if (j.contains("kind")) {
        // A new type of a registered kind: the kind's code under the rules' name, with these rows.
        if (!j["kind"].is_string()) w.fail("\"kind\": expected a type that takes rules, such as NumberLock");
        const std::string kindName = j["kind"];
        if (info) w.fail(name + " is registered by the code at " + info->origin + "; a \"kind\" declares a new type");
        const engine::TypeInfo* kind = types.registered(kindName);
        if (!kind) w.fail("unknown kind '" + kindName + "'");
        if (!kind->data.method) w.fail("kind " + kindName + " takes no rules");
        declared = std::make_shared<engine::TypeInfo>(*kind);
        declared->name = name;
        declared->origin = fileWhere.text + " types[" + std::to_string(index) + "]";
        declared->data = roomRulesMembers(name);
        info = declared.get();
    }
    if (!info) w.fail("unknown component type '" + name + "'");
    if (!info->data.method) w.fail(name + " takes no rules");

    TypeRules& t = room.types.emplace_back();
    t.type = name;
    t.declared = declared;
    t.family.type = name;
    if (j.contains("objects")) t.objects = names(w, j["objects"], "objects");
    if (j.contains("dials")) {
        t.dials = whole(w, j["dials"], "dials", 0, 64);
        if (t.dials > 0) t.values = whole(w, j.value("values", json()), "values", 1, 100);
    }
    addFields(w, t, *info);
    addSwitches(w, j, room, t, *info);

    std::vector<PendingName> pending;
    if (!j.contains("handlers") || !j["handlers"].is_array()) w.fail("expected \"handlers\": a list");
    std::unordered_map<std::string, size_t> handlerAt;
    const std::string file = fileWhere.text;
    for (size_t k = 0; k < j["handlers"].size(); ++k) {
        const Where hw = fileWhere.at(": " + name + " handlers[" + std::to_string(k) + "]");
        const size_t named = pending.size();
        HandlerRules h = parseHandler(fileWhere, j["handlers"][k], room, t, pending);
        for (size_t row = 0; row < h.rules.size(); ++row)
            for (const Effect& e : h.rules[row].then)
                if (e.op == Op::Exit)
                    room.exits.push_back({file + ":" + rowPlace(t, h) + " row " + std::to_string(row + 1), e.name});
        for (size_t p = named; p < pending.size(); ++p) pending[p].from = k;
        if (auto [it, fresh] = handlerAt.try_emplace(h.name, k); !fresh)
            hw.fail(name + "." + h.name + " is given twice: handlers[" + std::to_string(it->second) + "] and handlers[" +
                    std::to_string(k) + "]");
        t.family.handlers.push_back(std::move(h));
    }
    for (const HandlerRules& h : t.family.handlers)
        if (h.access != Access::Moment)
            addMethod(fileWhere.at(":" + rowPlace(t, h)), t, *info, h,
                      file + " handlers[" + std::to_string(handlerAt[h.name]) + "]");
    for (const PendingName& p : pending) {
        const HandlerRules* target = t.family.find(p.name);
        if (!target || target->access == Access::Moment) p.where.fail("no handler " + p.name + " among " + name + "'s rules");
        if (p.mustBePrivate && target->access != Access::Private)
            p.where.fail(p.name + " runs later, so it must be private");
    }
    checkCalls(t.family, handlerAt, pending);
}

std::vector<int> placeList(const Where& w, const json& v, const std::string& what, int lowest, int highest) {
    if (!v.is_array()) w.fail(what + ": expected a list");
    std::vector<int> out;
    for (const auto& n : v) out.push_back(whole(w, n, what, lowest, highest));
    return out;
}

// "neighbours": {"view 12": {"views": [13], "closeups": ["ITEM1_1"]}, "ITEM2_1": {…}}
void parseNeighbours(const Where& w, const json& j, RoomRules& room) {
    room.viewNeighbours.assign(room.views, {});
    room.closeupNeighbours.assign(room.closeups.size(), {});
    if (!j.is_object()) w.fail("neighbours: expected an object");
    for (const auto& [key, entry] : j.items()) {
        const Where ew = w.at(": neighbours \"" + key + "\"");
        Neighbours* n = nullptr;
        if (key.rfind("view ", 0) == 0) {
            n = &room.viewNeighbours[number(ew, std::string_view(key).substr(5), "view", 1, room.views) - 1];
        } else {
            const int c = room.closeupNumber(key);
            if (c < 0) ew.fail("neither \"view N\" nor a close-up of the list");
            n = &room.closeupNeighbours[c];
        }
        onlyKeys(ew, entry, {"views", "closeups"});
        if (entry.contains("views")) n->views = placeList(ew, entry["views"], "views", 1, room.views);
        if (entry.contains("closeups"))
            for (const auto& name : names(ew, entry["closeups"], "closeups")) {
                const int c = room.closeupNumber(name);
                if (c < 0) ew.fail("closeups: no close-up " + name + " in the close-up list");
                n->closeups.push_back(c);
            }
    }
}

}  // namespace

RulesRead parseRoomRules(const json& data, const std::string& file, const engine::TypeRegistry& types) {
    RulesRead out;
    try {
        const Where w{file};
        onlyKeys(w, data, {"views", "items", "closeups", "selection", "greeting", "types", "neighbours"});
        auto room = std::make_shared<RoomRules>();
        room->file = file;
        room->views = whole(w, data.value("views", json()), "views", 1, 100000);
        room->items = whole(w, data.value("items", json()), "items", 0, 100);
        if (data.contains("closeups")) room->closeups = names(w, data["closeups"], "closeups");
        if (data.contains("selection")) {
            room->selection = placeList(w, data["selection"], "selection", 0, kProgressFlagCount - 1);
            if (static_cast<int>(room->selection.size()) > room->items)
                w.fail("selection: " + std::to_string(room->selection.size()) + " flags for " +
                       std::to_string(room->items) + " items");
            if (std::set<int>(room->selection.begin(), room->selection.end()).size() != room->selection.size())
                w.fail("selection: a flag is given twice");
        }
        if (data.contains("greeting")) room->greeting = names(w, data["greeting"], "greeting");
        if (!data.contains("types") || !data["types"].is_array()) w.fail("expected \"types\": a list");
        std::unordered_map<std::string, size_t> seen;
        for (size_t i = 0; i < data["types"].size(); ++i) parseType(w, i, data["types"][i], *room, types, seen);
        parseNeighbours(w, data.value("neighbours", json::object()), *room);
        out.rules = std::move(room);
    } catch (const Fault& f) {
        out.error = f.line;
    } catch (const json::exception& e) {
        // A value of a kind no check above foresaw: still one line, never a crash.
        out.error = file + ": " + e.what();
    }
    return out;
}

namespace {

// Every rules file a run has read, by its text: its components keep pointers
// into them, so none is let go before the run ends.
struct Library {
    std::vector<std::pair<std::string, std::shared_ptr<const RoomRules>>> read;
    std::shared_ptr<const RoomRules> inForce, reading;
    bool isReading = false;
};

// "scenes/room1.json" has its rules in "scenes/room1.rules.json".
std::string rulesBeside(const std::string& sceneAsset) {
    const std::string stem = sceneAsset.ends_with(".json") ? sceneAsset.substr(0, sceneAsset.size() - 5) : sceneAsset;
    return stem + ".rules.json";
}

std::string openRules(const std::string& sceneAsset, const engine::AssetReader& read, const engine::TypeRegistry& types,
                      engine::RunContext& run) {
    Library& lib = run.get<Library>();
    lib.isReading = true;
    lib.reading = nullptr;
    const std::string asset = rulesBeside(sceneAsset);
    const std::optional<std::string> bytes = read(asset);
    if (!bytes) return "";  // a scene without rules
    const std::string& text = *bytes;
    const std::string file = asset.substr(asset.rfind('/') + 1);
    for (const auto& [seen, rules] : lib.read)
        if (seen == text && rules->file == file) {
            lib.reading = rules;
            return "";
        }
    const engine::Result<nlohmann::json> data = engine::readJson(text);
    if (!data) return file + ": not valid JSON: " + data.error();
    RulesRead r = parseRoomRules(*data, file, types);
    if (!r.rules) return r.error;
    lib.read.emplace_back(text, r.rules);
    lib.reading = r.rules;
    return "";
}

void closeRules(bool kept, engine::RunContext& run) {
    Library& lib = run.get<Library>();
    if (lib.isReading && kept) lib.inForce = lib.reading;
    lib.isReading = false;
    lib.reading = nullptr;
}

}  // namespace

const RoomRules* roomRules(const engine::RunContext& run) {
    const Library* lib = run.find<Library>();
    if (!lib) return nullptr;
    return lib->isReading ? lib->reading.get() : lib->inForce.get();
}

engine::SceneData roomRulesSceneData() { return {openRules, closeRules}; }

const engine::TypeInfo* roomRulesType(const engine::RunContext& run, const std::string& name) {
    const RoomRules* room = roomRules(run);
    const TypeRules* t = room ? room->find(name) : nullptr;
    return t ? t->declared.get() : nullptr;
}

engine::DataMembers roomRulesMembers(const std::string& type) {
    engine::DataMembers m;
    m.method = [type](const engine::RunContext& run, const std::string& name) -> const engine::MethodInfo* {
        const RoomRules* room = roomRules(run);
        const TypeRules* t = room ? room->find(type) : nullptr;
        if (!t) return nullptr;
        auto it = t->methods.find(name);
        return it == t->methods.end() ? nullptr : &it->second;
    };
    m.field = [type](const engine::RunContext& run, const std::string& name) -> const engine::FieldInfo* {
        const RoomRules* room = roomRules(run);
        const TypeRules* t = room ? room->find(type) : nullptr;
        if (!t) return nullptr;
        for (const auto& f : t->fields)
            if (f.name == name) return &f;
        return nullptr;
    };
    m.fields = [type](const engine::RunContext& run) {
        std::vector<const engine::FieldInfo*> out;
        const RoomRules* room = roomRules(run);
        if (const TypeRules* t = room ? room->find(type) : nullptr)
            for (const auto& f : t->fields) out.push_back(&f);
        return out;
    };
    return m;
}

}  // namespace game
