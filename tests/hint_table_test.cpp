#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frontend/hint_guide.h"

namespace {

const std::string kTexts = R"(["n","n","n"],["a","a","a"])";
const std::string kFallback = R"("fallback":["f","f","f"])";

std::string table(const std::string& flags, const std::string& steps) {
    return "{" + kFallback + ",\"flags\":" + flags + ",\"steps\":[" + steps + "]}";
}

std::string step(const std::string& id, const std::string& at) {
    return "[\"" + id + "\"," + kTexts + ",\"" + at + "\"]";
}

std::vector<bool> flagsSet(std::initializer_list<int> set) {
    std::vector<bool> out(256, false);
    for (int f : set) out[f] = true;
    return out;
}

// Seven flags make two digits of six, the first flag the high bit: {F3, F200} is Y0, {F9, F255} 4W.
TEST(HintTable, KeysFindTheirStepAndAnUnknownSetFindsNone) {
    const engine::Result<game::HintTable> read =
        game::parseHintTable(table("[3,4,7,9,200,201,255]", step("A", "Y000") + "," + step("B", "4WK0")), "t");
    ASSERT_TRUE(read) << read.error();
    const game::HintTable& t = *read;
    struct Case {
        std::vector<bool> flags;
        const char* step;
    } cases[] = {
        {flagsSet({3, 200}), "A"},
        {flagsSet({}), "A"},
        {flagsSet({9, 12, 150, 255}), "B"},  // flags outside the key do not count
        {flagsSet({4, 9}), "B"},
        {flagsSet({9}), nullptr},  // a set no state reached: the fallback
        {flagsSet({4}), nullptr},
    };
    for (const Case& c : cases) {
        const game::HintStep* s = t.stepFor(c.flags);
        EXPECT_EQ(s ? s->id.c_str() : "none", std::string(c.step ? c.step : "none"));
    }
}

TEST(HintTable, BadTablesGiveOneLineNamingThePlace) {
    const struct {
        std::string text, error;
    } cases[] = {
        {"{", "t: not valid JSON: parse error at line 1, column 2"},
        {table("[3,3]", step("A", "0")), "t: flags: 3 is not a progress flag listed once"},
        {table("[256]", step("A", "0")), "t: flags: 256 is not a progress flag listed once"},
        {table("[1,2,3,4,5,6,7]", step("A", "000")), "t: step 1 (A): expected keys of 2 digits"},
        {table("[3]", step("A", "=")), "t: step 1 (A): expected keys of 1 digits"},
        {table("[3]", step("A", "W") + "," + step("B", "0W")), "t: key W is under two steps"},
        {table("[3]", R"(["A",["n","n"],["a","a","a"],"0"])"), "t: step 1 (A) nudge: expected [English, Japanese, Korean]"},
        {table("[3]", R"(["A",["n","n","n"],["a","a","a"]])"), "t: step 1: expected [id, nudge, answer, keys]"},
        {table("[3]", step("", "0")), "t: step 1: expected [id, nudge, answer, keys]"},
        {"{" + kFallback + ",\"flags\":[3]}", "t: steps: expected a list"},
        {table("[4294967297]", step("A", "0")), "t: flags: 4294967297 is not a progress flag listed once"},
        {table("[18446744073709551615]", step("A", "0")), "t: flags: 18446744073709551615 is not a progress flag"},
        {table("[-1]", step("A", "0")), "t: flags: -1 is not a progress flag listed once"},
        {"{" + kFallback + "," + kFallback + ",\"flags\":[3],\"steps\":[]}",
         "t: not valid JSON: key 'fallback' is given twice in one object"},
        {"{\"fallback\":" + std::string(200000, '[') + std::string(200000, ']') + "}",
         "t: not valid JSON: nested deeper than 64 levels at /fallback/0"},
    };
    for (const auto& c : cases) {
        const engine::Result<game::HintTable> t = game::parseHintTable(c.text, "t");
        EXPECT_FALSE(t) << c.text;
        EXPECT_EQ(t.error().substr(0, c.error.size()), c.error) << c.text;
        EXPECT_EQ(t.error().find('\n'), std::string::npos);
    }
}

}  // namespace
