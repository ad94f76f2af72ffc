#pragma once
// The solver's findings as Markdown, for the README and the test log.
#include <string>

#include "tools/solver/analysis.h"
#include "tools/solver/hints.h"

namespace solver {

std::string reportMarkdown(const Graph& graph, const Analysis& analysis, const HintPlan& hints, double seconds);

}  // namespace solver
