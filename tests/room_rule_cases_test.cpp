// Every row of the room's rules, one case each, run through the engine against
// the room's real scene: the flags that make exactly that row the first to
// hold, and what it does. The expected results were recorded from the game as
// it played; a changed view, sound, flag, close-up or picture in any row fails
// here, naming the case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/rule_case_runner.h"

namespace {

using nlohmann::json;

json readJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    return json::parse(in);
}

std::string describe(const json& c) {
    std::string out = c["call"].get<std::string>();
    if (c.contains("row")) out += " row " + std::to_string(c["row"].get<int>());
    out += " given " + c["flags"].dump();
    if (c.contains("dials")) out += " dials " + c["dials"].dump();
    return out;
}

TEST(RoomRuleCases, EveryRowOfRoom1DoesWhatItDid) {
    const json table = readJson(std::string(ONEROOM_ASSET_ROOT) + "/../tests/data/room1_rule_cases.json");
    rulecases::RoomUnderTest room(ONEROOM_ASSET_ROOT, table["scene"]);
    ASSERT_GT(table["cases"].size(), 0u);
    for (const json& c : table["cases"]) {
        SCOPED_TRACE(describe(c));
        EXPECT_EQ(room.result(c).dump(), c["expect"].dump());
    }
}

// Records the expected results: ONEROOM_RULE_CASES=INPUTS names the case list
// (tools/room/rule_cases.py writes it); the table is written beside it as INPUTS.out.
TEST(RoomRuleCases, DISABLED_Record) {
    const char* inputs = std::getenv("ONEROOM_RULE_CASES");
    ASSERT_NE(inputs, nullptr);
    json table = readJson(inputs);
    rulecases::RoomUnderTest room(ONEROOM_ASSET_ROOT, table["scene"]);
    // One case a line, so that a change of rows shows as a change of lines.
    std::ofstream out(std::string(inputs) + ".out");
    out << "{\"scene\": " << table["scene"].dump() << ", \"cases\": [\n";
    const size_t count = table["cases"].size();
    for (size_t i = 0; i < count; ++i) {
        json& c = table["cases"][i];
        c["expect"] = room.result(c);
        out << c.dump() << (i + 1 < count ? ",\n" : "\n");
    }
    out << "]}\n";
}

}  // namespace
