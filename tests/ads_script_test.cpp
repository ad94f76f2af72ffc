// The scripted player's advert commands: what they accept and how they fail.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_player.h"
#include "tests/support/game_fixture.h"

namespace {

TEST(AdCommands, SetTheSimulatedSdkOrStopTheRunWithTheRightCode) {
    struct Case {
        const char* script;
        int exitCode;
    } cases[] = {
        {"ads fill off\nads fill on\nads delay 0\nads delay 2.5\n", 0},
        {"ads close\n", 1},  // nothing is showing
        {"ads\n", 2},
        {"ads fill maybe\n", 2},
        {"ads delay -1\n", 2},
        {"ads delay soon\n", 2},
        {"ads close now\n", 2},
        {"ads refill\n", 2},
    };
    for (const auto& c : cases) {
        testing_support::GameFixture world;
        std::ostringstream out, err;
        app::ScriptPlayer player(world.engine(), out);
        std::istringstream in(c.script);
        EXPECT_EQ(player.run(in, "test", err), c.exitCode) << c.script << err.str();
    }
}

}  // namespace
