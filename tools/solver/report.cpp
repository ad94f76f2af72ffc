#include "tools/solver/report.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace solver {
namespace {

constexpr size_t kDeadEndsShown = 10;

template <class List>
std::string joined(const List& items, const char* sep = ", ") {
    std::string out;
    for (const auto& item : items) {
        std::ostringstream one;
        one << item;
        out += (out.empty() ? "" : sep) + one.str();
    }
    return out.empty() ? "none" : out;
}

}  // namespace

std::string reportMarkdown(const Graph& g, const Analysis& a, const HintPlan& hints, double seconds) {
    std::ostringstream out;
    const bool escapes = a.toEnd[Graph::kNewGame] < kUnreachable;
    char time[32];
    std::snprintf(time, sizeof time, "%.1f s", seconds);
    out << "| finding | result |\n|---|---|\n";
    out << "| the escape from a new game | " << (escapes ? "reachable" : "**not reachable**") << " |\n";
    out << "| settled game states reached | " << g.states << " (" << g.nodes.size() - 1
        << " up to where the player stands; " << a.edges << " ways between those; " << g.continues
        << " saved games continued) |\n";
    out << "| states from which the escape is gone | " << a.deadEnds.size() << " |\n";
    out << "| views reached | " << g.viewsSeen.size()
        << (a.viewsMissed.empty() ? "" : ", missing " + joined(a.viewsMissed)) << " |\n";
    out << "| close-ups reached | " << g.closeupsSeen.size()
        << (a.closeupsMissed.empty() ? "" : ", missing " + joined(a.closeupsMissed)) << " |\n";
    out << "| handlers bound to a button, never fired | " << joined(a.handlersNeverCalled) << " |\n";
    out << "| buttons whose taps never change anything | " << joined(a.buttonsNoChange) << " |\n";
    out << "| shortest solution | " << a.solutionTaps << " taps |\n";
    out << "| hints | " << hints.steps.size() << " steps for " << hints.flagSets << " sets of flags, keyed by the "
        << hints.flags.size() << " flags that differ among them; " << hints.shortestStep
        << " of them get the first step of their shortest way on; " << hints.faults.size()
        << " faults (no step, a longer way, or a step that cannot be taken) |\n";
    out << "| time | " << time << " |\n";
    if (!a.deadEnds.empty()) {
        out << "\nThe taps that lose the escape: " << joined(a.deadEntries) << "\n";
        out << "\nDead ends (the taps that first led there):\n\n";
        for (size_t i = 0; i < a.deadEnds.size() && i < kDeadEndsShown; ++i)
            out << "- " << joined(pathTo(g, a.deadEnds[i]), " ") << "\n";
        if (a.deadEnds.size() > kDeadEndsShown) out << "- … and " << a.deadEnds.size() - kDeadEndsShown << " more\n";
    }
    out << "\nThe shortest solution, the taps that change the game (the walks between them are counted, not listed): "
        << joined(a.solution, " ") << "\n";
    return out.str();
}

namespace {

template <class Has>
std::string hexBits(int count, Has has) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < count; i += 4) {
        int v = 0;
        for (int k = 0; k < 4; ++k) v |= (i + k < count && has(i + k)) << k;
        out += digits[v];
    }
    return out;
}

}  // namespace

std::string placesTable(const Graph& graph) {
    std::set<std::string> lines;
    for (size_t n = Graph::kNewGame; n < graph.nodes.size(); ++n) {
        const RoomState s = graph.state(static_cast<int>(n));
        const std::set<int>& views = graph.nodes[n].views;
        lines.insert(hexBits(kFlags, [&](int i) { return s.flags[i]; }) + "/" +
                     hexBits(views.empty() ? 0 : *views.rbegin() + 1,
                             [&](int v) { return views.count(v) > 0; }));
    }
    std::string out;
    for (const std::string& line : lines) out += (out.empty() ? "\"" : ",\n\"") + line + "\"";
    return "{\"places\": [\n" + out + "\n]}\n";
}

}  // namespace solver
