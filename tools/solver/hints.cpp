#include "tools/solver/hints.h"

#include <algorithm>
#include <set>

#include "game/frontend/hint_guide.h"

namespace solver {
namespace {

// Flags that say nothing about the puzzle: the network, the windows seen, music, the video advert.
bool meta(int f) { return f == 0 || (f >= 157 && f <= 160); }

using Flags = std::bitset<kFlags>;

Flags progressFlags(Flags f, const std::vector<int>& selection) {
    for (int i = 0; i < kFlags; ++i)
        if (meta(i)) f[i] = false;
    for (int i : selection) f[i] = false;
    return f;
}

std::vector<bool> asVector(const Flags& f) {
    std::vector<bool> out(kFlags);
    for (int i = 0; i < kFlags; ++i) out[i] = f[i];
    return out;
}

// A set of flags as it reads in a fault: the flags set.
std::string named(const Flags& f) {
    std::string out;
    for (int i = 0; i < kFlags; ++i)
        if (f[i]) out += (out.empty() ? "F" : " F") + std::to_string(i);
    return out.empty() ? "no flags" : out;
}

// The step a tap takes: its room handlers, the selection and the dials left out.
std::string stepOf(const Graph& g, int label) {
    if (label < 0) return "";
    std::string out;
    for (const std::string& h : g.handlers[label]) {
        if (h.rfind("ItemWaku.", 0) == 0 || h.find(".PushBotton") != std::string::npos) continue;
        const std::string name = h.rfind("Moves.", 0) == 0 ? h.substr(6) : h;
        if (out.find(name) == std::string::npos) out += (out.empty() ? "" : "+") + name;
    }
    return out;
}

// Per step a state can take: the fewest taps on to the escape through it.
std::map<std::string, int> stepCosts(const Graph& g, const Analysis& a, int v) {
    std::map<std::string, int> cost;
    for (int e = g.nodes[v].firstEdge; e < g.nodes[v].firstEdge + g.nodes[v].edgeCount; ++e) {
        const Edge& edge = g.edges[e];
        if (edge.to == v || a.toEnd[edge.to] == kUnreachable) continue;
        const int through = edge.cost + a.toEnd[edge.to];
        auto [it, fresh] = cost.try_emplace(stepOf(g, edge.label), through);
        if (!fresh) it->second = std::min(it->second, through);
    }
    return cost;
}

// The states reached, by their progress flags: the steps every state with
// them can take, and the fewest taps on through each.
struct Group {
    Flags flags;
    std::vector<int> nodes;
    std::map<std::string, int> cost;  // steps every one of them can take only
};

std::map<std::string, Group> groupsOf(const Graph& g, const Analysis& a) {
    std::map<std::string, Group> groups;
    for (int v = Graph::kNewGame; v < static_cast<int>(g.nodes.size()); ++v) {
        if (a.toEnd[v] == kUnreachable) continue;
        const Flags f = progressFlags(g.state(v).flags, g.selection);
        Group& group = groups[f.to_string()];
        const std::map<std::string, int> here = stepCosts(g, a, v);
        if (group.nodes.empty()) {
            group.flags = f;
            group.cost = here;
        } else {
            for (auto it = group.cost.begin(); it != group.cost.end();) {
                const auto there = here.find(it->first);
                if (there == here.end()) {
                    it = group.cost.erase(it);
                } else {
                    it->second = std::min(it->second, there->second);
                    ++it;
                }
            }
        }
        group.nodes.push_back(v);
    }
    return groups;
}

}  // namespace

HintPlan planHints(const Graph& g, const Analysis& a) {
    HintPlan plan;
    const std::map<std::string, Group> groups = groupsOf(g, a);
    plan.flagSets = groups.size();

    // The flags that tell the sets apart make the key.
    if (!groups.empty()) {
        const Flags first = groups.begin()->second.flags;
        for (int f = 0; f < kFlags; ++f)
            for (const auto& [name, group] : groups)
                if (group.flags[f] != first[f]) {
                    plan.flags.push_back(f);
                    break;
                }
    }

    // Each set's step: the one every state with them can take that leads out soonest.
    std::string key;
    std::set<std::string> stepsNamed;
    for (const auto& [name, group] : groups) {
        auto best = group.cost.end();
        for (auto it = group.cost.begin(); it != group.cost.end(); ++it)
            if (best == group.cost.end() || it->second < best->second) best = it;
        if (best == group.cost.end()) {
            plan.faults.push_back(named(group.flags) + ": no step every state with them can take");
            continue;
        }
        game::hintKey(plan.flags, asVector(group.flags), key);
        plan.stepAt[key] = best->first;
        stepsNamed.insert(best->first);
    }

    // Steps in the order the shortest solution takes them, then the rest.
    for (int v = Graph::kNewGame; v != Graph::kEnd && a.nextEdge[v] >= 0;) {
        const Edge& e = g.edges[a.nextEdge[v]];
        const std::string s = stepOf(g, e.label);
        if (stepsNamed.count(s) && std::find(plan.steps.begin(), plan.steps.end(), s) == plan.steps.end())
            plan.steps.push_back(s);
        v = e.to;
    }
    for (const std::string& s : stepsNamed)
        if (std::find(plan.steps.begin(), plan.steps.end(), s) == plan.steps.end()) plan.steps.push_back(s);
    return plan;
}

std::string hintTable(const HintPlan& plan, const nlohmann::json& texts, std::vector<std::string>& faults) {
    using nlohmann::json;
    const auto compact = [](const json& j) { return j.dump(-1, ' ', false); };
    // {"en", "ja", "ko"} as the game reads it: [English, Japanese, Korean].
    const auto languages = [&](const json& t, const std::string& what) {
        json out = json::array();
        for (const char* lang : {"en", "ja", "ko"}) {
            const bool has = t.is_object() && t.contains(lang) && t[lang].is_string() && !t[lang].empty();
            if (!has) faults.push_back(what + " in " + lang);
            out.push_back(has ? t[lang] : json(""));
        }
        return out;
    };
    std::string out = "{\"fallback\":" + compact(languages(texts.value("fallback", json()), "no fallback")) + ",\n";
    out += "\"flags\":" + compact(plan.flags) + ",\n\"steps\":[";
    const json all = texts.value("steps", json::object());
    for (size_t i = 0; i < plan.steps.size(); ++i) {
        const std::string& s = plan.steps[i];
        const json t = all.value(s, json::object());
        std::string keys;
        for (const auto& [key, step] : plan.stepAt)
            if (step == s) keys += key;
        // [id, nudge, answer, keys], as the game reads it.
        const json line = {s, languages(t.value("nudge", json()), "step " + s + " has no nudge"),
                           languages(t.value("answer", json()), "step " + s + " has no answer"), keys};
        out += (i ? ",\n" : "\n") + compact(line);
    }
    return out + "\n]}\n";
}

void checkHints(const Graph& g, const Analysis& a, const std::string& text, HintPlan& plan) {
    const engine::Result<game::HintTable> read = game::parseHintTable(text, "the hint table");
    if (!read) {
        plan.faults.push_back(read.error());
        return;
    }
    const game::HintTable& table = *read;
    for (const auto& [name, group] : groupsOf(g, a)) {
        bool shortest = true;
        for (int v : group.nodes) {
            // The state's own flags, the selection and the rest included, as the game has them.
            const game::HintStep* step = table.stepFor(asVector(g.state(v).flags));
            const std::map<std::string, int> cost = stepCosts(g, a, v);
            int best = kUnreachable;
            for (const auto& [s, c] : cost) best = std::min(best, c);
            const auto taken = step ? cost.find(step->id) : cost.end();
            if (!step || taken == cost.end()) {
                plan.faults.push_back(named(group.flags) + ": the hint names " + (step ? step->id : "nothing") +
                                      ", which cannot be taken there");
                shortest = false;
            } else if (taken->second != best) {
                plan.faults.push_back(named(group.flags) + ": the hint names " + step->id + ", " +
                                      std::to_string(taken->second) + " taps on where the shortest way is " +
                                      std::to_string(best));
                shortest = false;
            }
        }
        plan.shortestStep += shortest;
    }
}

}  // namespace solver
