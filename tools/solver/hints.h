#pragma once
// The hint table: for the flags of every game state the solver reached, the
// step the player is at — the first step of the shortest way on to the
// escape — keyed as the game keys it, by the progress flags that differ among
// those states, so that the game finds it by one lookup. A step is named by
// the handlers of the tap that takes it (Item4use1zarn, ZarnAmime1.Amime1,
// Zarnbox2Answer.AnswerButton).
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/solver/analysis.h"

namespace solver {

struct HintPlan {
    std::vector<int> flags;                     // the progress flags that differ among the sets reached
    std::map<std::string, std::string> stepAt;  // per set of those flags, as the game keys it: its step
    std::vector<std::string> steps;             // every step named, in the order of the shortest solution
    size_t flagSets = 0;                        // the sets of flags the game can stand at
    size_t shortestStep = 0;                    // of them, how many the table gives the first step of their shortest way on
    std::vector<std::string> faults;            // states the table gives no step, a wrong one, or one they cannot take
};

HintPlan planHints(const Graph& graph, const Analysis& analysis);

// The table as the game reads it, compact, with each step's texts from texts
// (the hints part of rooms/ROOM/hints.json); a step without its three languages is a fault.
std::string hintTable(const HintPlan& plan, const nlohmann::json& texts, std::vector<std::string>& faults);

// Reads table as the game does and looks up every state reached that is not
// the escape: its step must be the first of its shortest way on, and one it
// can take. Counts plan.shortestStep and adds to plan.faults.
void checkHints(const Graph& graph, const Analysis& analysis, const std::string& table, HintPlan& plan);

}  // namespace solver
