// Records the expected results of the rule-case table after a deliberate
// change of rules: reads the case list (python3 -m tools.room.rule_cases writes it)
// and prints the table with what each case does now, for review as a diff.
//   record_rule_cases CASES.json > tests/data/room1_rule_cases.json
// A program, not a test: recording checks nothing, so it stays out of ctest.
#include <fstream>
#include <iostream>

#include "tests/support/rule_case_runner.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: record_rule_cases CASES.json > TABLE.json\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (!in || table.is_discarded() || !table.contains("scene") || !table.contains("cases")) {
        std::cerr << argv[1] << ": expected a case list with \"scene\" and \"cases\"\n";
        return 1;
    }
    try {
        rulecases::RoomUnderTest room(ONEROOM_ASSET_ROOT, table["scene"]);
        // One case a line, so that a change of rows shows as a change of lines.
        std::cout << "{\"scene\": " << table["scene"].dump() << ", \"cases\": [\n";
        const size_t count = table["cases"].size();
        for (size_t i = 0; i < count; ++i) {
            nlohmann::json& c = table["cases"][i];
            c["expect"] = room.result(c);
            std::cout << c.dump() << (i + 1 < count ? ",\n" : "\n");
        }
        std::cout << "]}\n";
    } catch (const std::exception& e) {
        std::cerr << "record_rule_cases: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
