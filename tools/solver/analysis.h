#pragma once
// What the explored graph says: whether the escape can always still be
// reached, the shortest way out, and what the map holds that no player meets.
#include <string>
#include <vector>

#include "tools/solver/explorer.h"

namespace solver {

constexpr int kUnreachable = 1 << 30;

struct Analysis {
    std::vector<int> toEnd;                // per node: fewest taps on to the escape; kUnreachable
    std::vector<int> nextEdge;             // per node: the first edge of such a way (-1: none, or a continue)
    std::vector<int> deadEnds;             // nodes reached from which the escape is gone
    std::vector<std::string> deadEntries;  // the taps that lead from where the escape is reachable to where it is gone
    std::vector<std::string> solution;     // the shortest taps from a new game to the escape
    int solutionTaps = 0;
    std::vector<int> viewsMissed, closeupsMissed;
    std::vector<std::string> handlersNeverCalled;  // bound to a button, never called by a tap
    std::vector<std::string> buttonsNoChange;      // tapped, never changed anything
    size_t edges = 0;
};

Analysis analyse(const Graph& graph, int views, int closeups);

// The taps that first reached node, from a new game (continues included).
std::vector<std::string> pathTo(const Graph& graph, int node);

}  // namespace solver
