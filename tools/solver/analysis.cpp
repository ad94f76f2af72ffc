#include "tools/solver/analysis.h"

#include <algorithm>
#include <queue>
#include <set>

namespace solver {
namespace {

using Entry = std::pair<int, int>;  // distance, node

// Fewest taps from every node on to the escape: Dijkstra over the edges turned round.
void distancesToEnd(const Graph& g, Analysis& a) {
    const int n = static_cast<int>(g.nodes.size());
    struct Back {
        int from, edge;
    };
    std::vector<std::vector<Back>> into(n);
    for (int v = 0; v < n; ++v)
        for (int e = g.nodes[v].firstEdge; e < g.nodes[v].firstEdge + g.nodes[v].edgeCount; ++e)
            into[g.edges[e].to].push_back({v, e});
    std::vector<std::vector<int>> continuedInto(n);
    for (const auto& [from, to] : g.continueEdges) continuedInto[to].push_back(from);

    a.toEnd.assign(n, kUnreachable);
    a.nextEdge.assign(n, -1);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    a.toEnd[Graph::kEnd] = 0;
    open.push({0, Graph::kEnd});
    while (!open.empty()) {
        auto [d, v] = open.top();
        open.pop();
        if (d != a.toEnd[v]) continue;
        for (const Back& b : into[v]) {
            const int nd = d + g.edges[b.edge].cost;
            if (nd < a.toEnd[b.from]) {
                a.toEnd[b.from] = nd;
                a.nextEdge[b.from] = b.edge;
                open.push({nd, b.from});
            }
        }
        // Saving and continuing costs no tap in the room.
        for (int from : continuedInto[v])
            if (d < a.toEnd[from]) {
                a.toEnd[from] = d;
                a.nextEdge[from] = -1;
                open.push({d, from});
            }
    }
}

// The shortest way out from a new game, in taps, without continues.
void shortestSolution(const Graph& g, Analysis& a) {
    std::vector<int> at = {Graph::kNewGame};
    int v = Graph::kNewGame;
    while (v != Graph::kEnd && a.nextEdge[v] >= 0 && a.toEnd[v] < kUnreachable) {
        const Edge& e = g.edges[a.nextEdge[v]];
        a.solution.push_back(g.labels[e.label]);
        a.solutionTaps += e.cost;
        v = e.to;
    }
}

}  // namespace

std::vector<std::string> pathTo(const Graph& g, int node) {
    std::vector<std::string> out;
    for (int v = node; v > Graph::kEnd && g.nodes[v].parent >= 0; v = g.nodes[v].parent)
        out.push_back(g.labels[g.nodes[v].parentLabel]);
    std::reverse(out.begin(), out.end());
    return out;
}

Analysis analyse(const Graph& g, int views, int closeups) {
    Analysis a;
    a.edges = g.edges.size() + g.continueEdges.size();
    distancesToEnd(g, a);
    for (int v = Graph::kNewGame; v < static_cast<int>(g.nodes.size()); ++v)
        if (a.toEnd[v] == kUnreachable) a.deadEnds.push_back(v);
    std::set<std::string> entries;
    for (int v = Graph::kNewGame; v < static_cast<int>(g.nodes.size()); ++v) {
        if (a.toEnd[v] == kUnreachable) continue;
        for (int e = g.nodes[v].firstEdge; e < g.nodes[v].firstEdge + g.nodes[v].edgeCount; ++e)
            if (a.toEnd[g.edges[e].to] == kUnreachable) entries.insert(g.labels[g.edges[e].label]);
    }
    a.deadEntries.assign(entries.begin(), entries.end());
    if (a.toEnd[Graph::kNewGame] < kUnreachable) shortestSolution(g, a);
    for (int v = 1; v <= views; ++v)
        if (!g.viewsSeen.count(v)) a.viewsMissed.push_back(v);
    for (int c = 0; c < closeups; ++c)
        if (!g.closeupsSeen.count(c)) a.closeupsMissed.push_back(c);
    std::set<std::string> called;
    for (const auto& hs : g.handlers) called.insert(hs.begin(), hs.end());
    for (const std::string& h : g.boundHandlers)
        if (!called.count(h)) a.handlersNeverCalled.push_back(h);
    for (const auto& [button, changed] : g.buttonChanged)
        if (!changed) a.buttonsNoChange.push_back(button);
    return a;
}

}  // namespace solver
