#pragma once
// The hint table: for the flags of every game state the solver reached, the
// step the player is at — the first step of the shortest way on to the
// escape — written as rows of flag conditions, first match wins, so that the
// game finds it with a few flag tests. A step is named by the handlers of the
// tap that takes it (Item4use1zarn, ZarnAmime1.Amime1, Zarnbox2Answer.AnswerButton).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/solver/analysis.h"

namespace solver {

struct HintRow {
    std::vector<int> when;  // +n: Fn set; -(n + 1): Fn clear
    std::string step;
};

struct HintPlan {
    std::vector<HintRow> rows;
    std::vector<std::string> steps;   // every step a row names, in the order of the shortest solution
    size_t flagSets = 0;              // the sets of flags the game can stand at
    size_t shortestStep = 0;          // of them, how many get the first step of their shortest way on
    std::vector<std::string> faults;  // states whose hint names a step they cannot take (must be none)
};

HintPlan planHints(const Graph& graph, const Analysis& analysis);

// The table as the game reads it, with each step's texts from texts (tools/room/hint_texts.json);
// a step without its three languages is a fault.
nlohmann::json hintTable(const HintPlan& plan, const nlohmann::json& texts, std::vector<std::string>& faults);

}  // namespace solver
