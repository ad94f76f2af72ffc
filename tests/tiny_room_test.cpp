// A second, tiny room made of data alone (tests/fixtures/tiny_room: three
// views, one item, one lock), played by touch through the same components as
// the real room: the engine knows nothing of it but its scene and its rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/scene_check.h"
#include "app/script_player.h"
#include "engine/engine.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"

namespace {

const std::string kTinyRoom = std::string(ONEROOM_ASSET_ROOT) + "/../tests/fixtures/tiny_room";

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
        std::string dir = (fs::temp_directory_path() / "oneroom-tiny-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        fs::copy(kTinyRoom, dir, fs::copy_options::recursive);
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

TEST(TinyRoom, PlaysFromTheFirstViewToTheOpenLock) {
    platform::HeadlessPlatform platform({kTinyRoom, true});
    auto prefs = engine::makeMemoryPreferences();
    engine::Engine engine(game::gameTypes(), platform, *prefs);
    engine.trace().enabled = true;
    std::istringstream script(R"(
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
)");
    std::ostringstream out, err;
    app::ScriptPlayer player(engine, out);
    EXPECT_EQ(player.run(script, "tiny.script", err), 0) << err.str() << out.str();
}

}  // namespace
