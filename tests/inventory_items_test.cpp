#include <gtest/gtest.h>

#include "tests/room_fixture.h"

namespace {

using roomtest::check;
using roomtest::kStays;
using roomtest::MovesCase;
using roomtest::RoomWorld;

class PickUp : public ::testing::TestWithParam<MovesCase> {};

TEST_P(PickUp, WritesItsFlagsPlaysSoundOneAndShowsTheItem) {
    RoomWorld world;
    check(world, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, PickUp, ::testing::Values(
    MovesCase{"Item1get1zarn", {}, {1}, 86, "ITEM1_1", {78, 1}},
    // Guarded: without F147 nothing at all happens.
    MovesCase{"Item10get4zarn", {10, 30, 148}, {}, kStays},
    MovesCase{"Item10get4zarn", {10, 30, 147, 148}, {1}, 194, "ITEM10_2", {}, {30, 148}},
    // Items that change inside their close-up leave the view where it is.
    MovesCase{"Item9get2zarn", {9, 29}, {1}, kStays, "ITEM9_2", {97}, {29}},
    // Already in hand: the used-up flag simply stays clear.
    MovesCase{"Item2get3zarn", {2}, {1}, 150, "ITEM2_5", {84}},
    // The selection is none of a pick-up's business.
    MovesCase{"Item6get1zarn", {4, 14}, {1}, 57, "ITEM6_1", {6, 90}},
    MovesCase{"Item8get2zarn", {8, 28, 136}, {1}, 126, "ITEM8_3", {}, {28, 136}}));

class Use : public ::testing::TestWithParam<MovesCase> {};

TEST_P(Use, TakesOrKeepsTheSelectedItemAsItsFirstMatchingCaseSays) {
    RoomWorld world;
    check(world, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rows, Use, ::testing::Values(
    // Passages answer a refusal, take the item once, then let anyone through.
    MovesCase{"Item1use1zarn", {}, {12}, kStays},
    MovesCase{"Item1use1zarn", {1, 11, 78}, {4}, kStays, nullptr, {21, 118}, {11}, {1}},
    MovesCase{"Item1use1zarn", {1, 21, 118}, {14}, 87, nullptr, {74}},
    MovesCase{"Item1use1zarn", {2, 12, 81, 118}, {14}, 87, nullptr, {74}},
    MovesCase{"Item1use3vesk", {2, 12, 81}, {13}, kStays},
    MovesCase{"Item1use2zarn", {130}, {14}, 129, nullptr, {75}},
    // Every other use is silent when it does not fit; the selection stays.
    MovesCase{"Item2use1zarn", {2, 12, 81}, {}, kStays},
    MovesCase{"Item2use1zarn", {2, 12, 81, 104}, {6, 13}, kStays, nullptr, {115, 22}, {12}, {2}},
    MovesCase{"Item2use4zarn", {2, 12, 84, 140}, {6, 34}, kStays, nullptr, {22, 142}, {12}, {2}},
    // Item 3 left at its place and taken back there with nothing selected.
    MovesCase{"Item3use3zarn", {3, 13, 85}, {19}, kStays, nullptr, {102, 23}, {13}, {3}},
    MovesCase{"Item3use3zarn", {3, 23, 85, 102, 82}, {1}, kStays, "ITEM3_1", {}, {23, 102}},
    // Sound and view first, then the item is taken.
    MovesCase{"Item3use6zarn", {3, 13, 85, 135}, {32}, 125, nullptr, {132, 23}, {13}, {3}},
    MovesCase{"Item3use6zarn", {3, 13, 85, 135, 131}, {32}, 123, nullptr, {132, 133, 23}, {13}, {3}},
    // A use that keeps the item leaves its selection and frame.
    MovesCase{"Item4use1zarn", {4, 14, 87}, {15}, 24, nullptr, {116}},
    // No use sets F126, even where one would have fitted.
    MovesCase{"Item4use2zarn", {4, 14, 87, 84}, {30, 31}, 120, nullptr, {134}},
    MovesCase{"Item9use3zarn", {9, 19, 98}, {27}, 105, nullptr, {131}},
    MovesCase{"Item9use3zarn", {9, 19, 98, 132}, {27, 28}, 106, nullptr, {131}},
    MovesCase{"Item9use1zarn", {9, 19, 96}, {22}, 65, nullptr, {122, 29}, {19}, {9}},
    MovesCase{"Item9use1zarn", {9, 19, 96, 90, 122}, {11}, kStays, nullptr, {125, 29}, {19}, {9}},
    // One hotspot takes item 10 first and item 5 later.
    MovesCase{"Item10use1zarn", {10, 20, 99}, {1}, kStays, "ITEM8_2", {110, 30}, {20}, {10}},
    MovesCase{"Item10use1zarn", {10, 20, 99, 110}, {}, kStays},
    MovesCase{"Item10use1zarn", {5, 15, 89, 106}, {1}, kStays, "ITEM8_6", {107, 25}, {15}, {5}},
    // Its passage case needs no item and wins over the item case.
    MovesCase{"Item6use2vesk", {6, 16, 87, 117, 118, 119}, {}, 77},
    MovesCase{"Item6use2vesk", {6, 16, 87}, {24}, kStays, nullptr, {119, 26}, {16}, {6}},
    MovesCase{"Item5use4zarn", {6, 16}, {}, 143},
    MovesCase{"Item5use4zarn", {5, 15, 89}, {35}, 141},
    MovesCase{"Item5use3zarn", {5, 15, 89}, {1}, 9, "ITEM3_1", {3, 85}}));

// The road of one item: picked up, selected, used up, given back in a new form.
TEST(ItemRoad, SlotFollowsTheItemOutAndBackInItsNewForm) {
    RoomWorld world;
    world.call("Moves.Item1get1zarn");
    world.frames();
    EXPECT_TRUE(world.active("Item1"));
    EXPECT_FALSE(game::flag(world.engine(), 11)) << "a pick-up selects nothing";

    world.call("ItemWaku.ITEM01waku");
    world.call("Moves.Item1use1zarn");
    EXPECT_FALSE(world.active("Waku1")) << "the frame goes at once";
    EXPECT_TRUE(world.active("Item1")) << "the slot goes on the next frame";
    world.frames();
    EXPECT_FALSE(world.active("Item1"));

    world.call("ItemWaku.ITEM01waku");  // a tap on the hidden slot's handler does nothing
    EXPECT_FALSE(game::flag(world.engine(), 11));

    world.call("Moves.Item1get2zarn");
    world.frames();
    EXPECT_TRUE(world.active("Item1"));
    EXPECT_FALSE(world.active("Icon1_1")) << "form 1's picture gives way to form 2";
    EXPECT_TRUE(world.active("Icon1_2"));
    EXPECT_EQ(world.sounds(), (std::vector<int>{1, 4, 1}));
}

}  // namespace
