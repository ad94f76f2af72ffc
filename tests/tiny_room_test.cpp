// A second, tiny room made of data alone (tests/fixtures/tiny_room: five
// views, one item, two locks, an animation and an exit), played by touch
// through the same components as the real room: the engine knows nothing of it
// but its scene and its rules, which declare its own padlock and lamp.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/game_loop.h"
#include "app/scene_check.h"
#include "app/script_player.h"
#include "engine/engine.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"

namespace {

using nlohmann::json;

const std::string kTinyRoom = std::string(ONEROOM_ASSET_ROOT) + "/../tests/fixtures/tiny_room";

// A copy of the room in a fresh folder, to break a file of; "" when none could be made.
std::string copyOfTinyRoom() {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "oneroom-tiny-XXXXXX").string();
    if (!mkdtemp(dir.data())) return "";
    fs::copy(kTinyRoom, dir, fs::copy_options::recursive);
    return dir;
}

// A headless run of the game on an asset folder, played by a script.
struct ScriptedRun {
    explicit ScriptedRun(const std::string& assets)
        : platform({assets, true}), prefs(engine::makeMemoryPreferences()), engine(game::gameTypes(), platform, *prefs) {
        engine.trace().enabled = true;
    }
    // "" when every line holds, else what the player said.
    // room: the room the services play ("" for the one their scene names).
    std::string play(const std::string& text, const std::string& room = "") {
        std::istringstream script(text);
        std::ostringstream out, err;
        app::ScriptPlayer player(engine, out);
        player.playRoom(room);
        return player.run(script, "tiny.script", err) == 0 ? "" : err.str() + out.str();
    }
    platform::HeadlessPlatform platform;
    std::unique_ptr<engine::Preferences> prefs;
    engine::Engine engine;
};

TEST(TinyRoom, PassesTheSceneCheck) {
    std::ostringstream out, err;
    platform::HeadlessPlatform platform({kTinyRoom, true});
    EXPECT_EQ(app::checkScenes(platform, game::gameTypes(), out, err), 0) << err.str();
}

// The check also reads every picture the scene names: one missing, or still
// the generator's placeholder, is a fault naming the file, object and picture.
TEST(TinyRoom, TheSceneCheckNamesAMissingOrPlaceholderPicture) {
    namespace fs = std::filesystem;
    const std::string placeholder = R"(<svg xmlns="http://www.w3.org/2000/svg" data-placeholder="door"/>)";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> write;  // art file, contents ("" removes it)
        const char* said;                                        // "" when the check passes
    } cases[] = {
        {"a view's picture is gone", {{"tiny/v1.svg", ""}}, "scenes/tiny.json: View001: picture tiny/v1 is missing"},
        {"a placeholder", {{"tiny/door.svg", placeholder}}, "scenes/tiny.json: Door: picture tiny/door is still a placeholder"},
        {"a placeholder the shipped WebP replaces", {{"tiny/door.svg", placeholder}, {"tiny/door.webp", "RIFF"}}, ""},
        {"a lock's dial picture, named by a field", {{"tiny/dial2.svg", ""}},
         "scenes/tiny.json: Controller: picture tiny/dial2 is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = copyOfTinyRoom();
        ASSERT_FALSE(dir.empty());
        for (const auto& [file, text] : c.write) {
            if (text.empty()) fs::remove(dir + "/art/" + file);
            else std::ofstream(dir + "/art/" + file) << text;
        }
        std::ostringstream out, err;
        platform::HeadlessPlatform platform({dir, true});
        const int code = app::checkScenes(platform, game::gameTypes(), out, err);
        fs::remove_all(dir);
        EXPECT_EQ(code, *c.said ? 1 : 0) << err.str();
        EXPECT_EQ(err.str(), *c.said ? std::string(c.said) + "\n" : "");
    }
}

// The tiny room's lock, and its dials' objects by number.
json& lockOf(json& scene) { return scene["objects"].back()["components"][5]; }
json& dialOf(json& scene, int dial) { return scene["objects"][0]["children"][2]["children"][1 + dial]; }

// Level data beside the scene, broken: the check refuses what loading refuses
// (rules: the scene does not load; hints: the guide sets the table aside with
// one log line; a lock's code or dials: the room loads and says so in one log
// line), with the same line.
TEST(TinyRoom, TheSceneCheckRefusesTheLevelDataLoadingRefuses) {
    namespace fs = std::filesystem;
    const std::string hinted = "Hints";  // an object of the scene given a guide and the case's table
    const std::string good = R"({"fallback":["f","f","f"],"flags":[1],"steps":[["A",["n","n","n"],["a","a","a"],"0W"]]})";
    struct Case {
        const char* what;
        std::function<void(json& rules)> breakRules;  // null: the rules stay
        std::string hints;  // the guide's table; "" for no guide, "none" for a guide that names none (it reads the one beside its scene)
        const char* said;
        std::function<void(json& scene)> breakScene = nullptr;
        bool named = true;  // the guide names its table; else it reads the one beside its scene
    } cases[] = {
        {"an empty condition", [](json& r) { r["types"][0]["handlers"][1]["rows"][0]["if"][0] = ""; }, "",
         "tiny.rules.json: Moves.Idou01zarn row 1: unknown condition ''"},
        {"a handler that runs itself", [](json& r) { r["types"][0]["handlers"][1]["rows"][1]["do"][0] = "run Idou01zarn"; },
         "", "tiny.rules.json: Moves.Idou01zarn row 2: 'run Idou01zarn' closes a cycle: Idou01zarn -> Idou01zarn"},
        {"a call scheduling itself twice",
         [](json& r) { r["types"][5]["handlers"][1]["rows"][0]["do"] = {"later Opened 0", "later Opened 0"}; }, "",
         "tiny.rules.json: Zarnbox1Answer.Opened row 1: delayed calls without bound"},
        {"a good table", nullptr, good, ""},
        {"a good table beside the scene, the guide naming none", nullptr, good, "", nullptr, false},
        {"a flag number that wraps", nullptr,
         R"({"fallback":["f","f","f"],"flags":[4294967297],"steps":[["A",["n","n","n"],["a","a","a"],"0"]]})",
         "scenes/tiny.hints.json: flags: 4294967297 is not a progress flag listed once"},
        {"a key given twice", nullptr, R"({"flags":[1],)" + good.substr(1),
         "scenes/tiny.hints.json: not valid JSON: key 'flags' is given twice"},
        {"a guide that names no table, with none beside its scene", nullptr, "none",
         "scenes/tiny.hints.json: no such asset"},
        {"nesting 200,000 deep", nullptr, "{\"fallback\":" + std::string(200000, '[') + std::string(200000, ']') + "}",
         "scenes/tiny.hints.json: not valid JSON: nested deeper than 64 levels"},
        {"a code digit beyond the dials' values", nullptr, "",
         "Zarnbox1Answer: code value 3 lies outside the dials' range 0-2",
         [](json& s) { lockOf(s)["fields"]["code"] = {2, 3}; }},
        {"a code of zeros", nullptr, "", "Zarnbox1Answer: the code is all zeros",
         [](json& s) { lockOf(s)["fields"]["code"] = {0, 0}; }},
        {"no code", nullptr, "", "Zarnbox1Answer: no code is set",
         [](json& s) { lockOf(s)["fields"].erase("code"); }},
        {"a dial that turns another dial", nullptr, "",
         "Zarnbox1Answer: dial 2 (Dial2) calls Zarnbox1Answer.PushBotton1, not Zarnbox1Answer.PushBotton2",
         [](json& s) { dialOf(s, 2)["button"]["onClick"] = {"Zarnbox1Answer.PushBotton1"}; }},
        {"a declared lock's code beyond its dials", nullptr, "", "Padlock: code value 4 lies outside the dials' range 0-3",
         [](json& s) { s["objects"].back()["components"][6]["fields"]["code"] = {1, 4, 2}; }},
        {"a declared lock's dial turning the other lock", nullptr, "",
         "Padlock: dial 3 (PadDial3) calls Zarnbox1Answer.PushBotton2, not Padlock.PushBotton3",
         [](json& s) { s["objects"][0]["children"][3]["children"][3]["button"]["onClick"] = {"Zarnbox1Answer.PushBotton2"}; }},
        {"a kind over a type the code registers", [](json& r) { r["types"][6]["type"] = "Zarnbox2Answer"; }, "",
         "tiny.rules.json: types[6] (Zarnbox2Answer): Zarnbox2Answer is registered by the code at game/puzzles/"},
        {"a kind that takes no rules", [](json& r) { r["types"][7]["kind"] = "FadeManager"; }, "",
         "tiny.rules.json: types[7] (Lamp): kind FadeManager takes no rules"},
        {"an unknown kind", [](json& r) { r["types"][7]["kind"] = "Lantern"; }, "",
         "tiny.rules.json: types[7] (Lamp): unknown kind 'Lantern'"},
        {"an exit to nowhere", [](json& r) { r["types"][0]["handlers"][3]["rows"][0]["do"][0] = "exit"; }, "",
         "tiny.rules.json: Moves.Escape row 1: effect 'exit' takes 1 argument(s)"},
        {"a dial shared with another lock", [](json& r) { r["types"].push_back({{"type", "Zarnbox2Answer"},
                                                                              {"dials", 1}, {"values", 3},
                                                                              {"handlers", json::array()}}); },
         "", "Zarnbox2Answer: dial 1 (Dial1) calls Zarnbox1Answer.PushBotton1, not Zarnbox2Answer.PushBotton1",
         [](json& s) {
             s["objects"].back()["components"].push_back(
                 {{"type", "Zarnbox2Answer"},
                  {"fields", {{"boxButton", {"Dial1"}}, {"boxPicture", lockOf(s)["fields"]["boxPicture"]}, {"code", {1}}}}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = copyOfTinyRoom();
        ASSERT_FALSE(dir.empty());
        auto rewrite = [&](const std::string& file, const std::function<void(json&)>& change) {
            json data = json::parse(std::ifstream(dir + "/scenes/" + file));
            change(data);
            std::ofstream(dir + "/scenes/" + file) << data.dump();
        };
        if (c.breakRules) rewrite("tiny.rules.json", c.breakRules);
        if (c.breakScene) rewrite("tiny.json", c.breakScene);
        if (!c.hints.empty()) {
            if (c.hints != "none") std::ofstream(dir + "/scenes/tiny.hints.json") << c.hints;
            rewrite("tiny.json", [&](json& scene) {
                json fields = json::object();
                if (c.hints != "none" && c.named) fields["hints"] = "scenes/tiny.hints.json";
                scene["objects"].push_back(
                    {{"name", hinted}, {"components", {{{"type", "HintGuide"}, {"fields", fields}}}}});
            });
        }
        std::ostringstream out, err;
        platform::HeadlessPlatform platform({dir, true});
        const int code = app::checkScenes(platform, game::gameTypes(), out, err);
        auto prefs = engine::makeMemoryPreferences();
        engine::Engine engine(game::gameTypes(), platform, *prefs);
        engine.trace().enabled = true;
        ASSERT_TRUE(engine.loadSceneNow("services"));
        const bool loaded = engine.loadSceneNow("tiny");
        const json log = engine.trace().take("log");
        fs::remove_all(dir);

        EXPECT_EQ(code, *c.said ? 1 : 0) << err.str();
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        EXPECT_EQ(loaded, !*c.said || !c.hints.empty() || c.breakScene);
        ASSERT_EQ(log.size(), *c.said ? 1u : 0u) << log.dump();
        if (*c.said) {
            EXPECT_NE(log[0].get<std::string>().find(c.said), std::string::npos) << log[0];
        }
    }
}

TEST(TinyRoom, PlaysFromTheFirstViewToTheOpenLock) {
    ScriptedRun run(kTinyRoom);
    EXPECT_EQ(run.play(R"(
load tiny
expect view 1
expect log []
# walk to the shelf and take the key: its close-up opens over the first view
tap V001Shelf
frames 1
expect view 2
tap V002Key
frames 1
expect flags [1]
expect sounds [1]
expect view 1
expect closeup 0
dump
tap Closeup1_1Close
frames 1
expect closeup null
expect sounds [8]
# the key is in its slot now: select it and use it on the lock's view
tap V001Right
frames 1
expect view 3
tap Item1
frames 1
expect flags [1, 11]
tap V003Lock
frames 1
expect flags [1, 21, 118]
dump
# the dials still show 0 0: a wrong answer
tap Answer
frames 1
expect sounds [5]
dump
tap Dial1
frames 1
tap Dial1
frames 1
tap Dial2
frames 1
watch Zarnbox1Answer.boxButton ImageDel.Door
tap Answer
frames 1
expect sounds [3, 3, 3, 4]
expect flags [1, 21, 118, 120]
expect watch/Zarnbox1Answer.boxButton/0/picture "tiny/dial2"
expect watch/ImageDel.Door/active false
expect view 3
seconds 1.1
expect view 2
expect log []
)"), "");
}

// Loading takes an exit to any name; the check knows the scenes and refuses one to nowhere.
TEST(TinyRoom, TheSceneCheckRefusesAnExitToNoScene) {
    const std::string dir = copyOfTinyRoom();
    ASSERT_FALSE(dir.empty());
    const std::string rules = dir + "/scenes/tiny.rules.json";
    json data = json::parse(std::ifstream(rules));
    data["types"][0]["handlers"][3]["rows"][0]["do"] = {"exit nowhere"};
    std::ofstream(rules) << data.dump();
    std::ostringstream out, err;
    platform::HeadlessPlatform platform({dir, true});
    EXPECT_EQ(app::checkScenes(platform, game::gameTypes(), out, err), 1);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(err.str(), "tiny.rules.json: Moves.Escape row 1: 'exit nowhere' leads to no scene (scenes/nowhere.json)\n");
}

// The room's own padlock and lamp, declared in its rules, and its exit: the
// lamp plays once the padlock opens, and the exit leaves for the ending.
TEST(TinyRoom, OpensItsDeclaredPadlockAndLeavesByItsExit) {
    ScriptedRun run(kTinyRoom);
    EXPECT_EQ(run.play(R"(
load tiny
expect view 1
tap V001Right
frames 1
# the door is shut: the way through only knocks
tap V003Through
frames 1
expect sounds [12]
expect view 3
dump
flag 120 on
tap V003Through
frames 1
expect view 4
# every dial at 0: wrong, and the lamp stays
tap PadAnswer
frames 1
expect sounds [5]
expect flags [120]
dump
tap PadDial1
frames 1
tap PadDial2
frames 1
tap PadDial2
frames 1
tap PadDial2
frames 1
tap PadDial3
frames 1
tap PadDial3
frames 1
watch Padlock.boxButton Lamp.Glow
tap PadAnswer
frames 1
expect sounds [3, 3, 3, 3, 3, 3, 4, 7]
expect flags [120, 122]
expect watch/Padlock.boxButton/1/picture "tiny/dial3"
expect watch/Lamp.Glow/active true
dump
seconds 1.05
expect watch/Lamp.Glow/active false
expect view 4
seconds 1
expect view 5
expect flags [120, 122, 123]
tap V005Exit
frames 1
expect sounds [39]
expect fades [{"scene": "ending1", "interval": 2}]
expect log []
)"), "");
    EXPECT_EQ(run.engine.findFirst("Moves"), nullptr) << "the escape removes the room controller";
}

// The game's own folder with the tiny room beside room1 (links, not copies);
// "" when none could be made.
std::string gameWithTinyRoom() {
    namespace fs = std::filesystem;
    std::string dir = (fs::temp_directory_path() / "oneroom-rooms-XXXXXX").string();
    if (!mkdtemp(dir.data())) return "";
    const fs::path game = ONEROOM_ASSET_ROOT, root = dir;
    for (const auto& entry : fs::directory_iterator(game))
        if (entry.path().filename() != "scenes" && entry.path().filename() != "art")
            fs::create_directory_symlink(fs::absolute(entry.path()), root / entry.path().filename());
    for (const fs::path& folder : {fs::path("scenes"), fs::path("art")}) {
        fs::create_directory(root / folder);
        for (const auto& entry : fs::directory_iterator(game / folder))
            fs::create_symlink(fs::absolute(entry.path()), root / folder / entry.path().filename());
    }
    for (const char* file : {"tiny.json", "tiny.rules.json"})
        fs::create_symlink(fs::absolute(fs::path(kTinyRoom) / "scenes" / file), root / "scenes" / file);
    fs::create_directory_symlink(fs::absolute(fs::path(kTinyRoom) / "art/tiny"), root / "art/tiny");
    return dir;
}

// Played as oneroom --room tiny: the title's continue leads to it with its
// own save, which room1's keys do not touch.
TEST(TinyRoom, TheTitleContinuesItWithItsOwnSave) {
    const std::string dir = gameWithTinyRoom();
    ASSERT_FALSE(dir.empty());
    ScriptedRun run(dir);
    EXPECT_EQ(app::roomFault(run.platform, "tiny"), "");
    EXPECT_NE(app::roomFault(run.platform, "title"), "") << "a scene without rules is no room";
    EXPECT_EQ(run.play(R"(
prefs gd000 1
prefs flag001 1
prefs tiny.flag120 1
boot
seconds 2.05
frames 1
seconds 1.1
dump
tap ContinueButton
frames 1
expect fades [{"scene": "tiny", "interval": 2}]
expect flags [120]
seconds 2.05
expect scene "tiny"
expect view 1
tap V001Right
frames 1
tap V003Through
frames 1
expect view 4
)", "tiny"), "");
    std::filesystem::remove_all(dir);
}

}  // namespace
