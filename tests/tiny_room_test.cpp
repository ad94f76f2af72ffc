// A second, tiny room made of data alone (tests/fixtures/tiny_room: three
// views, one item, one lock), played by touch through the same components as
// the real room: the engine knows nothing of it but its scene and its rules.
#include <gtest/gtest.h>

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
