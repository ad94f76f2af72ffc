#include <gtest/gtest.h>

#include "tests/room_fixture.h"

namespace {

using roomtest::RoomWorld;

std::vector<std::string> kesiNames() {
    std::vector<std::string> out;
    for (int n = 1; n <= 24; ++n)
        if (n != 6) out.push_back("Kesi" + std::to_string(n));
    return out;
}

// Which pictures are shown, in Kesi order.
std::vector<std::string> shown(RoomWorld& world) {
    std::vector<std::string> out;
    for (const auto& name : kesiNames())
        if (world.active(name)) out.push_back(name);
    return out;
}

std::vector<std::string> authoredWith(std::vector<std::string> hidden, std::vector<std::string> shownToo) {
    std::vector<std::string> out;
    for (const auto& name : kesiNames()) {
        const bool authoredShown = name != "Kesi2" && name != "Kesi20" && name != "Kesi21" && name != "Kesi22";
        const bool hide = std::find(hidden.begin(), hidden.end(), name) != hidden.end();
        const bool show = std::find(shownToo.begin(), shownToo.end(), name) != shownToo.end();
        if ((authoredShown && !hide) || show) out.push_back(name);
    }
    return out;
}

TEST(RoomImages, NewGameShowsThePicturesAsAuthored) {
    RoomWorld world;
    world.frames();
    EXPECT_EQ(shown(world), authoredWith({}, {}));
}

struct ImageCase {
    std::vector<int> flags;
    std::vector<std::string> hidden, shown;
};

TEST(RoomImages, FollowTheirFlagsFromTheNextFrame) {
    const ImageCase cases[] = {
        {{114}, {"Kesi1", "Kesi4"}, {}},
        {{115, 144, 146}, {}, {"Kesi2", "Kesi20", "Kesi22"}},
        {{121}, {"Kesi8", "Kesi9", "Kesi10"}, {}},
        {{102}, {"Kesi5"}, {}},
        {{131}, {}, {}},  // Kesi24 needs F132 as well
        {{131, 132}, {"Kesi23", "Kesi24"}, {}},
        {{120, 125, 143}, {"Kesi7", "Kesi11", "Kesi18", "Kesi19"}, {}},
    };
    for (const auto& c : cases) {
        RoomWorld world;
        world.given(c.flags);
        world.frames();
        EXPECT_EQ(shown(world), authoredWith(c.hidden, c.shown)) << ::testing::PrintToString(c.flags);
    }
}

TEST(RoomImages, OnlyTheItemPlaceOfF102GoesBothWays) {
    RoomWorld world;
    world.given({102, 114});
    world.frames();
    EXPECT_FALSE(world.active("Kesi5"));
    EXPECT_FALSE(world.active("Kesi1"));
    game::setFlag(world.engine(), 102, false);
    game::setFlag(world.engine(), 114, false);
    world.frames();
    EXPECT_TRUE(world.active("Kesi5"));
    EXPECT_FALSE(world.active("Kesi1")) << "only a reload brings it back";
    world.load("room1");
    world.frames();
    EXPECT_TRUE(world.active("Kesi1"));
}

TEST(RoomImages, EachRuleIsAlsoAHandler) {
    RoomWorld world;
    world.given({142});
    world.call("ImageDel.Del13Zarn");
    EXPECT_FALSE(world.active("Kesi17"));
    EXPECT_TRUE(world.active("Kesi15"));
}

}  // namespace
