#include <gtest/gtest.h>

#include <optional>

#include "tests/room_fixture.h"

namespace {

using roomtest::closeupNumber;
using roomtest::RoomWorld;

struct OpenCase {
    int item;
    std::vector<int> flags;
    const char* closeup;  // nullptr: nothing opens
};

std::ostream& operator<<(std::ostream& out, const OpenCase& c) {
    return out << "OpenItem" << c.item << ::testing::PrintToString(c.flags);
}

class OpenItem : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenItem, ShowsTheVariantOfTheItemsForm) {
    RoomWorld world;
    world.given(GetParam().flags);
    world.call("MoveAboutItems.OpenItem" + std::to_string(GetParam().item));
    if (GetParam().closeup) {
        EXPECT_EQ(world.closeup(), closeupNumber(GetParam().closeup));
    } else {
        EXPECT_EQ(world.obj("PanelItems").localPosition, game::kCloseupParked);
    }
    EXPECT_TRUE(world.sounds().empty());
    EXPECT_EQ(world.flagsSet(), std::set<int>(GetParam().flags.begin(), GetParam().flags.end()));
}

// Item 8's forms: the first k flags of its chain set and the rest clear.
constexpr int kChain[] = {110, 111, 97, 135, 112, 139, 107};
std::vector<int> item8AtStep(int k) {
    std::vector<int> flags = {8, 18, 95};
    for (int i = 0; i < k; ++i) flags.push_back(kChain[i]);
    return flags;
}

INSTANTIATE_TEST_SUITE_P(Rows, OpenItem, ::testing::Values(
    OpenCase{1, {1, 11, 78}, "ITEM1_1"},
    OpenCase{1, {1, 11, 78, 80}, nullptr},       // no row for form 3 without form 2
    OpenCase{1, {1, 78}, nullptr},               // not the selected item
    OpenCase{3, {3, 13}, nullptr},               // not yet obtained
    OpenCase{3, {3, 13, 85, 86}, "ITEM3_3"},
    OpenCase{3, {3, 13, 85, 86, 113}, "ITEM3_3"},
    OpenCase{2, {2, 12, 81, 104, 82, 83}, "ITEM2_4"},
    OpenCase{6, {6, 16, 90, 91}, "ITEM6_3"},
    OpenCase{10, {10, 20, 99, 100, 101}, "ITEM10_5"},
    OpenCase{8, item8AtStep(0), "ITEM8_1"},
    OpenCase{8, item8AtStep(1), "ITEM8_2"},
    OpenCase{8, item8AtStep(2), "ITEM8_3"},
    OpenCase{8, item8AtStep(3), "ITEM8_4"},
    OpenCase{8, item8AtStep(4), "ITEM8_1"},
    OpenCase{8, item8AtStep(5), "ITEM8_5"},
    OpenCase{8, item8AtStep(6), "ITEM8_1"},
    OpenCase{8, item8AtStep(7), "ITEM8_6"},
    OpenCase{8, {8, 18, 95, 110, 97}, nullptr},  // a gap in the chain
    OpenCase{9, {9, 19, 96, 97, 108}, "ITEM9_3"}));

TEST(Closeups, EveryShowOperationPutsItsCloseupInView) {
    RoomWorld world;
    for (const char* type : {"Moves", "MoveAboutItems"})
        for (size_t c = 0; c < roomtest::closeupNames().size(); ++c) {
            world.call(std::string(type) + "." + roomtest::closeupNames()[c]);
            EXPECT_EQ(world.obj("PanelItems").localPosition, (engine::Vec3{2500.0f * c, 0, 0})) << c;
        }
    EXPECT_EQ(world.view(), std::nullopt) << "a close-up leaves the room view alone";
    EXPECT_TRUE(world.sounds().empty());
}

TEST(Closeups, AChangedItemReplacesTheOpenCloseupAndReopensInItsForm) {
    RoomWorld world;
    world.given({5, 15, 89, 6, 90});
    world.call("Moves.Item5use2zarn");  // shows item 6 in a form no open handler chooses
    EXPECT_EQ(world.closeup(), closeupNumber("ITEM6_2"));
    world.call("Moves.Item9get1zarn");
    EXPECT_EQ(world.closeup(), closeupNumber("ITEM9_1"));
    world.call("ItemWaku.ITEM_CLOSE");
    world.call("ItemWaku.ITEM06waku");
    world.call("MoveAboutItems.OpenItem6");
    EXPECT_EQ(world.closeup(), closeupNumber("ITEM6_1"));
}

}  // namespace
