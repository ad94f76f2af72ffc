#include <gtest/gtest.h>

#include "tests/room_fixture.h"

namespace {

using roomtest::check;
using roomtest::kStays;
using roomtest::MovesCase;
using roomtest::RoomWorld;

class Movement : public ::testing::TestWithParam<MovesCase> {};

TEST_P(Movement, DoesExactlyWhatItsFirstMatchingRowSays) {
    RoomWorld world;
    check(world, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, Movement, ::testing::Values(
    // A later stage flag without an earlier one matches no row: nothing at all, not even sound 25.
    MovesCase{"Idou14zarn", {122, 124}, {}, kStays},
    MovesCase{"Idou14zarn", {}, {25}, 64},
    MovesCase{"Idou14zarn", {122, 123}, {25}, 66},
    MovesCase{"Idou14zarn", {122, 123, 124, 125}, {25}, 68},
    // Silent in one case only.
    MovesCase{"Idou21zarn", {}, {}, 119},
    MovesCase{"Idou21zarn", {134}, {31}, 120},
    // A passage that opens later: refused with sound 12, the view stays.
    MovesCase{"Idou06zarn", {}, {12}, kStays},
    MovesCase{"Idou06zarn", {115}, {14}, 38},
    // Acts once while its flag is clear.
    MovesCase{"Idou30zarn", {139}, {5, 37}, kStays, nullptr, {140}},
    MovesCase{"Idou30zarn", {139, 140}, {5}, kStays},
    MovesCase{"Idou23vesk", {121}, {27}, kStays, nullptr, {122, 116}},
    MovesCase{"Idou23vesk", {121, 122}, {3}, kStays},
    MovesCase{"Idou23vesk", {}, {3}, kStays},
    // Two rows lead to one view; the combination no row names does nothing.
    MovesCase{"Idou07zarn", {}, {}, 36},
    MovesCase{"Idou07zarn", {117, 81}, {}, 36},
    MovesCase{"Idou07zarn", {117}, {}, 34},
    MovesCase{"Idou07zarn", {81}, {}, kStays},
    MovesCase{"Idou15zarn", {}, {}, 82},
    MovesCase{"Idou15zarn", {127, 96}, {}, 82},
    MovesCase{"Idou15zarn", {127}, {}, 83},
    MovesCase{"Idou18zarn", {132}, {}, 104},
    MovesCase{"Idou18zarn", {79}, {}, kStays},
    // Box handlers: sound 7 always comes first; LRbox1zarn acts once.
    MovesCase{"LRbox1zarn", {121}, {7, 4}, 81, nullptr, {127, 128}},
    MovesCase{"LRbox1zarn", {121, 127}, {7}, 75},
    MovesCase{"LRbox1zarn", {}, {7}, 75},
    MovesCase{"LRbox2vesk", {123}, {7, 4}, 118, nullptr, {114}},
    MovesCase{"LRbox2vesk", {}, {7}, 112},
    // Entry to view 160, recorded for the start rule; closed, it does nothing.
    MovesCase{"Idou32zarn", {}, {}, kStays},
    MovesCase{"Idou32zarn", {142}, {38}, 160, nullptr, {76}},
    MovesCase{"Idou27zarn", {}, {}, kStays},
    // Handlers that change the close-up instead of the view.
    MovesCase{"Idou01zarn", {}, {1}, kStays, "ITEM9_3", {108}},
    MovesCase{"Idou02zarn", {147}, {9}, kStays, "ITEM10_3"},
    MovesCase{"Idou02zarn", {147, 101}, {9}, kStays, "ITEM10_4"},
    MovesCase{"Idou02zarn", {}, {9}, kStays, "ITEM10_4"},
    // Record their action every time, without testing it.
    MovesCase{"Idou22zarn", {}, {33, 1}, 128, nullptr, {111}},
    MovesCase{"Idou43zarn", {}, {}, 164, nullptr, {106}},
    MovesCase{"Idou26zarn", {}, {34}, 132, nullptr, {137}}));

TEST(ViewStrip, ShowsAViewWhateverItsPreviousPlace) {
    RoomWorld world;
    world.obj("PanelRooms").setLocalPosition({5, 7, 9});
    world.call("Moves.STAGE200");
    EXPECT_EQ(world.obj("PanelRooms").localPosition, (engine::Vec3{-497500, 0, 0}));
    world.call("Moves.STAGE200");
    world.call("Moves.STAGE087");
    EXPECT_EQ(world.obj("PanelRooms").localPosition, (engine::Vec3{-215000, 0, 0}));
    EXPECT_TRUE(world.sounds().empty());
    EXPECT_TRUE(world.flagsSet().empty());
}

struct Entry {
    std::vector<int> flags;
    int view;  // kStays: the strip keeps the scene's place
};

class StartView : public ::testing::TestWithParam<Entry> {};

TEST_P(StartView, ResumesAtTheLatestEntryTheFlagsRecord) {
    RoomWorld world;
    world.given(GetParam().flags);
    world.load("room1");
    if (GetParam().view == kStays) {
        EXPECT_EQ(world.obj("PanelRooms").localPosition, roomtest::kOffView);
    } else {
        EXPECT_EQ(world.view(), GetParam().view);
    }
}

INSTANTIATE_TEST_SUITE_P(EntryFlags, StartView, ::testing::Values(
    Entry{{}, 1}, Entry{{74}, 87}, Entry{{74, 75}, 129}, Entry{{74, 75, 76}, 160},
    Entry{{74, 76}, kStays}, Entry{{76}, kStays}, Entry{{75}, kStays}, Entry{{75, 76}, kStays}));

}  // namespace
