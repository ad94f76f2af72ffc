#include "tools/solver/hints.h"

#include <algorithm>
#include <map>
#include <set>

namespace solver {
namespace {

constexpr int kFirstSelection = 11, kLastSelection = 20;

// Flags that say nothing about the puzzle: the network, the windows seen, music, the video advert.
bool meta(int f) { return f == 0 || (f >= 157 && f <= 160); }

using Flags = std::bitset<kFlags>;

Flags progressFlags(Flags f) {
    for (int i = 0; i < kFlags; ++i)
        if (meta(i) || (i >= kFirstSelection && i <= kLastSelection)) f[i] = false;
    return f;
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

bool holds(const HintRow& row, const Flags& f) {
    for (int c : row.when)
        if (c >= 0 ? !f[c] : f[-c - 1]) return false;
    return true;
}

}  // namespace

HintPlan planHints(const Graph& g, const Analysis& a) {
    HintPlan plan;
    // Per set of flags: the steps every state with them can take, and the best one.
    struct Group {
        Flags flags;
        std::set<std::string> allowed;
        bool first = true;
        std::map<std::string, int> cost;  // step → fewest taps on to the escape through it
    };
    std::map<std::string, Group> groups;
    std::vector<std::string> groupOf(g.nodes.size());
    for (int v = Graph::kNewGame; v < static_cast<int>(g.nodes.size()); ++v) {
        if (a.toEnd[v] == kUnreachable) continue;
        const Flags f = progressFlags(g.state(v).flags);
        Group& group = groups[f.to_string()];
        group.flags = f;
        groupOf[v] = f.to_string();
        std::set<std::string> steps;
        for (int e = g.nodes[v].firstEdge; e < g.nodes[v].firstEdge + g.nodes[v].edgeCount; ++e) {
            const Edge& edge = g.edges[e];
            if (edge.to == v || a.toEnd[edge.to] == kUnreachable) continue;
            const std::string s = stepOf(g, edge.label);
            steps.insert(s);
            const int through = edge.cost + a.toEnd[edge.to];
            auto [it, fresh] = group.cost.try_emplace(s, through);
            if (!fresh) it->second = std::min(it->second, through);
        }
        if (group.first)
            group.allowed = steps;
        else
            for (auto it = group.allowed.begin(); it != group.allowed.end();)
                it = steps.count(*it) ? std::next(it) : group.allowed.erase(it);
        group.first = false;
    }
    plan.flagSets = groups.size();

    // The target of each group: its allowed step that leads out soonest.
    std::map<std::string, std::string> target;
    for (auto& [key, group] : groups) {
        int best = kUnreachable;
        for (const std::string& s : group.allowed)
            if (group.cost[s] < best) best = group.cost[s], target[key] = s;
        if (best == kUnreachable) plan.faults.push_back("flags " + key + ": no step every state with them can take");
    }

    // Steps in the order the shortest solution takes them, then the rest.
    std::vector<std::string> order;
    for (int v = Graph::kNewGame; v != Graph::kEnd && a.nextEdge[v] >= 0;) {
        const Edge& e = g.edges[a.nextEdge[v]];
        const std::string s = stepOf(g, e.label);
        if (std::find(order.begin(), order.end(), s) == order.end()) order.push_back(s);
        v = e.to;
    }
    for (const auto& [key, s] : target)
        if (std::find(order.begin(), order.end(), s) == order.end()) order.push_back(s);

    // The flags that tell groups apart are the only ones a row may test.
    std::vector<int> varying;
    if (!groups.empty()) {
        const Flags first = groups.begin()->second.flags;
        for (int f = 0; f < kFlags; ++f)
            for (const auto& [key, group] : groups)
                if (group.flags[f] != first[f]) {
                    varying.push_back(f);
                    break;
                }
    }

    // A decision list, greedily: for each step in order, a row that takes the
    // groups aiming at it and claims no group that cannot take it.
    std::set<std::string> unclaimed;
    for (const auto& [key, group] : groups) unclaimed.insert(key);
    for (const std::string& s : order) {
        for (;;) {
            std::vector<std::string> aiming;
            for (const std::string& key : unclaimed)
                if (target[key] == s) aiming.push_back(key);
            if (aiming.empty()) break;
            std::vector<int> literals;  // what all of them share
            for (int f : varying) {
                bool all = true, none = true;
                for (const std::string& key : aiming) (groups[key].flags[f] ? none : all) = false;
                if (all) literals.push_back(f);
                if (none) literals.push_back(-f - 1);
            }
            HintRow row{{}, s};
            std::vector<std::string> bad;
            for (const std::string& key : unclaimed)
                if (!groups[key].allowed.count(s)) bad.push_back(key);
            while (!bad.empty()) {
                int best = 0, cut = 0;
                for (int lit : literals) {
                    int n = 0;
                    for (const std::string& key : bad) n += !holds({{lit}, s}, groups[key].flags);
                    if (n > cut) cut = n, best = lit;
                }
                if (cut == 0) break;
                row.when.push_back(best);
                std::erase_if(bad, [&](const std::string& key) { return !holds({{best}, s}, groups[key].flags); });
            }
            if (!bad.empty()) {
                // No conjunction parts them: this one group alone, by every flag that varies.
                row.when.clear();
                for (int f : varying) row.when.push_back(groups[aiming[0]].flags[f] ? f : -f - 1);
            }
            std::sort(row.when.begin(), row.when.end(),
                      [](int x, int y) { return (x < 0 ? -x - 1 : x) < (y < 0 ? -y - 1 : y); });
            for (auto it = unclaimed.begin(); it != unclaimed.end();)
                it = holds(row, groups[*it].flags) ? unclaimed.erase(it) : std::next(it);
            plan.rows.push_back(std::move(row));
        }
    }

    // The check the game relies on: every state's first row names a step it can take.
    std::set<std::string> named;
    for (const auto& [key, group] : groups) {
        const HintRow* first = nullptr;
        for (const HintRow& row : plan.rows)
            if (holds(row, group.flags)) {
                first = &row;
                break;
            }
        if (!first || !group.allowed.count(first->step)) {
            plan.faults.push_back("flags " + key + ": the hint names " + (first ? first->step : "nothing") +
                                  ", which cannot be taken there");
            continue;
        }
        if (first->step == target[key]) ++plan.shortestStep;
    }
    for (const HintRow& row : plan.rows) named.insert(row.step);
    for (const std::string& s : order)
        if (named.count(s)) plan.steps.push_back(s);
    return plan;
}

nlohmann::json hintTable(const HintPlan& plan, const nlohmann::json& texts, std::vector<std::string>& faults) {
    nlohmann::json out;
    out["fallback"] = texts.value("fallback", nlohmann::json::object());
    nlohmann::json steps = nlohmann::json::object();
    const nlohmann::json all = texts.value("steps", nlohmann::json::object());
    for (const std::string& s : plan.steps) {
        const nlohmann::json t = all.value(s, nlohmann::json::object());
        for (const char* part : {"nudge", "answer"})
            for (const char* lang : {"en", "ja", "ko"})
                if (!t.contains(part) || !t[part].contains(lang) || t[part][lang].get<std::string>().empty())
                    faults.push_back("step " + s + " has no " + part + " in " + lang);
        steps[s] = t;
    }
    out["steps"] = steps;
    nlohmann::json rows = nlohmann::json::array();
    for (const HintRow& row : plan.rows) {
        nlohmann::json when = nlohmann::json::array();
        for (int c : row.when) when.push_back(c >= 0 ? "F" + std::to_string(c) : "!F" + std::to_string(-c - 1));
        rows.push_back({{"if", when}, {"step", row.step}});
    }
    out["rows"] = rows;
    return out;
}

}  // namespace solver
