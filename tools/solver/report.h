#pragma once
// The solver's findings as Markdown, for the README and the test log.
#include <string>

#include "tools/solver/analysis.h"
#include "tools/solver/hints.h"

namespace solver {

std::string reportMarkdown(const Graph& graph, const Analysis& analysis, const HintPlan& hints, double seconds);

// Every set of flags the game settles at with the views the player can stand
// at in it, for the art build: a view is drawn in every state those flags give
// its parts. One line a set, "flags/views", each a bit set in hexadecimal,
// four to a digit, lowest first.
std::string placesTable(const Graph& graph);

}  // namespace solver
