#include "game/puzzles/number_locks.h"

namespace game {

using namespace rows;

const std::vector<LockSpec>& lockSpecs() {
    static const std::vector<LockSpec> specs = {
        {1, "Zarnbox1Answer", 12, 2, 0, false},
        {2, "Zarnbox2Answer", 4, 10, 112, false},
        {3, "Zarnbox3Answer", 3, 10, 147, true},
        {4, "Zarnbox4Answer", 3, 6, 173, true},
        {5, "Zarnbox5Answer", 0, 0, 176, true},
        {6, "Zarnbox6Answer", 3, 10, 188, false},
    };
    return specs;
}

const std::vector<RuleFamily>& lockRules() {
    // Locks 2, 4, 5 and 6 set no flag: their success is the view they show,
    // and they answer the same way every time.
    static const std::vector<RuleFamily> families = {
        {"Zarnbox1Answer", {{"AnswerButton", {
            {{dialsShowCode(), notF(120)}, {sound(4), set(120)}},
            {otherwise, {sound(5)}},
        }}}},
        {"Zarnbox2Answer", {{"AnswerButton", {
            {{dialsShowCode(), notF(83)}, {sound(4), view(112)}},
            {otherwise, {sound(5)}},
        }}}},
        {"Zarnbox3Answer", {{"AnswerButton", {
            {{dialsShowCode()}, {sound(4), view(147), set(138)}},
            {otherwise, {sound(5)}},
        }}}},
        {"Zarnbox4Answer", {{"AnswerButton", {
            {{dialsShowCode()}, {sound(4), view(173)}},
            {otherwise, {sound(5)}},
        }}}},
        {"Zarnbox5Answer", {{"AnswerBotton", {
            {{F(144), F(145), F(146)}, {view(176), sound(4)}},
            {otherwise, {sound(5)}},
        }}}},
        {"Zarnbox6Answer", {{"AnswerButton", {
            {{dialsShowCode(), F(143)}, {sound(4), view(188)}},
            {otherwise, {sound(5)}},
        }}}},
    };
    return families;
}

}  // namespace game
