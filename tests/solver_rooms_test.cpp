// The solver proves any room from its data: the tiny room (tests/fixtures/tiny_room)
// by the same exploration as room1, its selection flags and greeting windows
// read from its rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/solver/analysis.h"
#include "tools/solver/explorer.h"

namespace {

const std::string kTinyRoom = std::string(ONEROOM_ASSET_ROOT) + "/../tests/fixtures/tiny_room";

TEST(SolverRooms, ProvesTheTinyRoomEscapableFromEveryState) {
    solver::ExploreOptions options;
    options.assetRoot = kTinyRoom;
    options.room = "tiny";
    const solver::Graph graph = solver::explore(options);
    const solver::Analysis analysis = solver::analyse(graph, 5, 1);
    EXPECT_LT(analysis.toEnd[solver::Graph::kNewGame], solver::kUnreachable);
    EXPECT_TRUE(analysis.deadEnds.empty());
    EXPECT_EQ(graph.selection, std::vector<int>{11});
    EXPECT_EQ(graph.viewsSeen.size(), 5u);
}

// A greeting window the rules name but the scene lacks stops the proof with one line.
TEST(SolverRooms, AGreetingWindowTheSceneLacksIsRefusedInOneLine) {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "oneroom-solver-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(dir.data()));
    fs::copy(kTinyRoom, dir, fs::copy_options::recursive);
    const std::string rules = dir + "/scenes/tiny.rules.json";
    nlohmann::json data = nlohmann::json::parse(std::ifstream(rules));
    data["greeting"] = {"StoryClose"};
    std::ofstream(rules) << data.dump();
    solver::ExploreOptions options;
    options.assetRoot = dir;
    options.room = "tiny";
    std::string said;
    try {
        solver::explore(options);
    } catch (const std::runtime_error& e) {
        said = e.what();
    }
    fs::remove_all(dir);
    EXPECT_EQ(said, "the room has no StoryClose, which its rules' greeting names");
}

}  // namespace
