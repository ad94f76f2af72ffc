// Every row of the room's rules, one case each, run through the engine against
// the room's real scene: the flags that make exactly that row the first to
// hold, and what it does; then the same flags with each flag the row needs
// clear set in turn, when the next row or none runs (row 0) instead, and the
// row with every flag set that it does not need clear. The expected results
// were recorded from the game as it played (record_rule_cases writes them); a
// changed view, sound, flag, close-up or picture in any row, or a changed
// condition, fails here, naming the case.
#include <gtest/gtest.h>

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
    if (c.contains("crowded")) out += " with every flag it does not need clear set";
    if (c.contains("flip"))
        out += " with F" + std::to_string(c["flip"].get<int>()) + " set, so row " + std::to_string(c["then"].get<int>());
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

}  // namespace
