// The scripted player: its errors name the line, taps check what a finger
// could reach, time runs by frames, and a dump carries every documented key.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/script_player.h"
#include "engine/printable.h"
#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;
using testing_support::GameFixture;

struct Outcome {
    int code;
    std::string out, err;
};

json button(const std::string& name, float x, json extra = json::object()) {
    json o = {{"name", name},
              {"pos", {x, 0}},
              {"size", {100, 100}},
              {"button", {{"onClick", {"FlagManager.ResetFlags"}}}}};
    o.update(extra);
    return o;
}

class ScriptPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        world.scene("services", GameFixture::services());
        world.scene("board", json::array({
                                 button("Open", -300),
                                 button("Under", 0),
                                 {{"name", "Cover"}, {"size", {300, 300}}, {"image", json::object()}},
                                 button("Far", 2000),
                                 button("Sleeping", 300, {{"active", false}}),
                                 button("Ghostly", 300, {{"image", {{"drawn", false}}}}),
                                 {{"name", "Plain"}, {"pos", {0, 500}}, {"size", {100, 100}}},
                                 {{"name", "Water"},
                                  {"pos", {0, 700}},
                                  {"audio", json::object()},
                                  {"components", {{{"type", "SEmizu"}, {"fields", {{"Taki_BGM", "Water"}}}}}}},
                             }));
        world.scene("empty", json::array());
    }
    Outcome play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        app::ScriptPlayer player(world.engine(), out);
        int code = player.run(in, "t.script", err);
        return {code, out.str(), err.str()};
    }
    GameFixture world;
};

TEST_F(ScriptPlayer, AMalformedLineOrUnknownCommandStopsWithCodeTwoNamingTheLine) {
    const std::vector<std::string> lines = {
        "bogus",          "frames",           "frames x",       "frames -1",          "frames 99999999999",
        "frames 1 2",     "seconds -1",       "seconds soon",   "seconds nan",        "dt 0",
        "dt 11",          "flag 256 on",      "flag -1 on",     "flag 1 maybe",       "consent 2 on",
        "call",           "call Nope.X",      "call FlagManager", "call FlagManager.Nope",
        "call FlagManager.ResetFlags 3",      "tap",            "tap 1 2 3",          "tap x 5",
        "watch",          "watch FlagManager", "watch SEmizu.nope", "watch Ghost.field", "choose SEmizu.Taki_BGM 0",
        "prefs flag001 1.5", "net maybe",      "platform ios",   "load",               "load nowhere",
        "expect time",    "expect time {",    "dump now",       "back twice",
        "dt 1e-300",      "dt 0.00001",       "frames 10000001",
        "expect scene " + std::string(100000, '['), R"(expect watch {"a": 1, "a": 2})",
        "shot ../x.png",  "shot /etc/passwd", "shot /x.png",     "tap 1e300 5",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        Outcome r = play("# a comment, then a blank line\n\nload board\n" + line + "\nframes 1\n");
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err.rfind("t.script:4: ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST_F(ScriptPlayer, TapReachesOnlyAButtonAFingerCouldTouchNow) {
    struct Case {
        const char* line;
        const char* says;  // empty: the tap is taken
    };
    for (const Case& c : {Case{"tap Open", ""}, Case{"tap Under", "covered by 'Cover'"}, Case{"tap Far", "off the screen"},
                          Case{"tap Sleeping", "no live object"}, Case{"tap Ghostly", "takes no touches"},
                          Case{"tap Plain", "not a button"}, Case{"tap Nobody", "no live object 'Nobody'"}}) {
        SCOPED_TRACE(c.line);
        Outcome r = play(std::string("load board\nflag 5 on\n") + c.line + "\nframes 1\nexpect flags []\n");
        if (*c.says) {
            EXPECT_EQ(r.code, 2);
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        } else {
            EXPECT_EQ(r.code, 0) << r.err;
        }
    }
}

TEST_F(ScriptPlayer, SecondsRunWholeFramesOfTheFrameTimeSet) {
    // Ten frames of 0.1 s make a second although their sum falls just short of 1.
    EXPECT_EQ(play("load board\ndt 0.1\nseconds 1\nexpect time 1\n").code, 0);
    EXPECT_EQ(world.engine().frameCount(), 10u);
    Outcome r = play("dt 0.25\nseconds 0.3\nexpect time 1.5\nseconds 0\nexpect time 1.5\nexpect time 1.25\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "t.script:6: expect time: wanted 1.25, got 1.5\n");
}

TEST_F(ScriptPlayer, ARunStaysBoundedAndItsErrorLinesPrintable) {
    const struct {
        std::string script;
        int code;
        const char* said;
    } cases[] = {
        // At the shortest frame a day of seconds would be 864 million frames.
        {"dt 0.0001\nseconds 86400\n", 2, "t.script:2: seconds: 86400 s at a frame time of 0.000100 s takes more than"},
        {"load board\nexpect flags/99999999999999999999999 1\n", 1, "t.script:2: expect flags/99999999999999999999999: no such key"},
        {"tap \x1b[2J\xff\n", 2, "t.script:1: tap: no live object '\\x1b[2J\\xff'"},
        {"load \xc0\n", 2, "t.script:1: scene '\\xc0' could not be loaded: scenes/\\xc0.json: cannot be read"},
        {std::string(10'000'000, 'w') + "\n", 2, "t.script:1: unknown command 'www"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        Outcome r = play(c.script);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.err.rfind(c.said, 0), 0u) << r.err.substr(0, 200);
        EXPECT_LE(r.err.size(), engine::kLineBytes + 1);
        EXPECT_NO_THROW((void)json(r.err).dump());
    }
}

// The programs' own refusals of their command lines (CLI11's) are one clean line too.
TEST(CommandLine, ARefusedArgumentIsOneCleanLine) {
    const std::string game = std::string(ONEROOM_BINARY) + " --check";
    const struct {
        std::string program;
        const char* args;  // in single quotes for the shell
        const char* said;
    } cases[] = {
        {game, "--assets '/nowhere\x1b[2J\nrm'", "--assets: Directory does not exist: /nowhere\\x1b[2J\\x0arm\n"},
        {game, "--dt 0", "--dt: Value 0 not in range"},
        {game, "'--\x1b[31m'", "The following argument was not expected: --\\x1b[31m\n"},
        {ONEROOM_SOAK_BINARY, "--assets '/nowhere\x1b[2J\nrm'", "--assets: Directory does not exist: /nowhere\\x1b[2J\\x0arm\n"},
        {ONEROOM_SOLVER_BINARY, "--hint-texts '/nowhere\x1b[2J\nrm'", "--hint-texts: File does not exist: /nowhere\\x1b[2J\\x0arm\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string command = c.program + " " + c.args + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string said;
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) said.append(buffer, n);
        const int status = pclose(pipe);
        EXPECT_NE(status, 0);
        EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
        const std::string first = said.substr(0, said.find('\n'));
        EXPECT_TRUE(engine::isPrintable(first)) << first;
        EXPECT_NE(said.find("\nRun with --help for more information.\n"), std::string::npos) << said;
    }
}

TEST_F(ScriptPlayer, ExpectWalksPathsIntoTheDumpAndFailsWithCodeOne) {
    const std::string setup = "load board\nflag 7 on\nflag 200 on\nwatch SEmizu.Taki_BGM\n";
    struct Case {
        const char* line;
        int code;
    };
    for (const Case& c : {Case{"expect flags/1 200", 0}, Case{"expect flags [7, 200]", 0},
                          Case{"expect watch/SEmizu.Taki_BGM/pos [0, 700, 0]", 0},
                          Case{"expect watch/SEmizu.Taki_BGM/pos/1 700.0", 0},
                          Case{"expect watch/SEmizu.Taki_BGM/active true", 0}, Case{"expect flags/2 1", 1},
                          Case{"expect nothing/here 1", 1}, Case{"expect flags/0 8", 1}}) {
        SCOPED_TRACE(c.line);
        Outcome r = play(setup + c.line + "\n");
        EXPECT_EQ(r.code, c.code) << r.err;
        if (c.code) {
            EXPECT_EQ(r.err.rfind("t.script:5: expect ", 0), 0u) << r.err;
        }
    }
}

TEST_F(ScriptPlayer, AWatchedObjectThatIsDestroyedIsReportedSo) {
    Outcome r = play("load board\nwatch SEmizu.Taki_BGM\nload empty\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(json::parse(r.out)["watch"], (json{{"SEmizu.Taki_BGM", {{"destroyed", true}}}}));
}

TEST_F(ScriptPlayer, ADumpIsOneLineWithEveryDocumentedKey) {
    Outcome r = play("load board\ndump\nframes 1\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<json> dumps;
    for (std::string line; std::getline(lines, line);) dumps.push_back(json::parse(line));
    ASSERT_EQ(dumps.size(), 2u);
    const std::set<std::string> keys = {"scene", "time",  "flags", "consent", "view",    "closeup", "sounds", "music",
                                        "links", "fades", "loads", "ads",     "fading", "quit",    "log",    "watch"};
    for (const json& d : dumps) {
        std::set<std::string> got;
        for (const auto& [key, _] : d.items()) got.insert(key);
        for (const auto& key : keys) EXPECT_TRUE(got.count(key)) << key;
    }
    EXPECT_EQ(dumps[0]["scene"], "board");
    EXPECT_NEAR(dumps[1]["time"].get<double>() - dumps[0]["time"].get<double>(), 1.0 / 60, 1e-6);
    EXPECT_EQ(dumps[0]["quit"], false);
    EXPECT_TRUE(dumps[0]["watch"].is_object());
}

TEST_F(ScriptPlayer, ACommandNameTakenTwiceIsRefusedNamingBothPlaces) {
    std::ostringstream out;
    app::ScriptPlayer player(world.engine(), out);
    const int line = __LINE__ + 2;
    try {
        player.addCommand("dump", [](const app::ScriptPlayer::Args&, const std::string&) {});
        FAIL() << "a second 'dump' was accepted";
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("'dump'"), std::string::npos) << what;
        EXPECT_NE(what.find("script_player.cpp:"), std::string::npos) << what;
        EXPECT_NE(what.find("script_player_test.cpp:" + std::to_string(line)), std::string::npos) << what;
    }
    // The first registration still stands.
    std::istringstream in("load board\ndump\n");
    std::ostringstream err;
    EXPECT_EQ(player.run(in, "t.script", err), 0) << err.str();
    EXPECT_EQ(json::parse(out.str())["scene"], "board");
}

// The device commands set what the platform reports; the engine sees it at once.
TEST_F(ScriptPlayer, DeviceCommandsSetThePlatformsDevice) {
    Outcome r = play("load board\nnet off\nlanguage Japanese\nmodel Pixel 3a XL\nplatform android\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const engine::DeviceInfo& reported = world.platform().device();
    EXPECT_FALSE(reported.reachable);
    EXPECT_EQ(reported.language, "Japanese");
    EXPECT_EQ(reported.model, "Pixel 3a XL");
    EXPECT_EQ(reported.platform, "android");
    const engine::DeviceInfo& seen = world.engine().device();
    EXPECT_EQ(std::tie(seen.reachable, seen.language, seen.model, seen.platform),
              std::tie(reported.reachable, reported.language, reported.model, reported.platform));
}

}  // namespace
