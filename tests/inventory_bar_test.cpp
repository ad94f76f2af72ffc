#include <gtest/gtest.h>

#include "tests/room_fixture.h"

namespace {

using roomtest::RoomWorld;

std::string slotHandler(int n) { return engine::familyName("ItemWaku.ITEM%02dwaku", n); }
std::string frame(int n) { return "Waku" + std::to_string(n); }

std::vector<std::string> framesShown(RoomWorld& world) {
    std::vector<std::string> out;
    for (int n = 1; n <= 10; ++n)
        if (world.active(frame(n))) out.push_back(frame(n));
    return out;
}

TEST(InventoryBar, WithNothingHeldEverySlotIsHiddenAndEveryTapIsSilent) {
    RoomWorld world;
    world.frames();
    for (int n = 1; n <= 10; ++n) {
        EXPECT_FALSE(world.active("Item" + std::to_string(n)));
        world.call(slotHandler(n));
    }
    EXPECT_TRUE(world.sounds().empty());
    EXPECT_TRUE(world.flagsSet().empty());
    EXPECT_TRUE(framesShown(world).empty());
}

TEST(InventoryBar, SlotShowsExactlyWhileItsItemIsInHand) {
    RoomWorld world;
    world.given({2});
    world.frames();
    EXPECT_TRUE(world.active("Item2"));
    game::setFlag(world.engine(), 22, true);  // used up
    world.frames();
    EXPECT_FALSE(world.active("Item2"));
    game::setFlag(world.engine(), 22, false);  // given back
    world.frames();
    EXPECT_TRUE(world.active("Item2"));
}

TEST(InventoryBar, TapSelectsThenDeselectsWithSoundEightExceptOnSlotOne) {
    for (int n : {1, 5}) {
        SCOPED_TRACE(n);
        RoomWorld world;
        world.given({n});
        const std::vector<int> click = n == 1 ? std::vector<int>{} : std::vector<int>{8};

        world.call(slotHandler(n));
        EXPECT_EQ(world.sounds(), click);
        EXPECT_EQ(world.flagsSet(), (std::set<int>{n, 10 + n}));
        EXPECT_EQ(framesShown(world), std::vector<std::string>{frame(n)});

        world.call(slotHandler(n));
        EXPECT_EQ(world.sounds(), click);
        EXPECT_EQ(world.flagsSet(), std::set<int>{n});
        EXPECT_TRUE(framesShown(world).empty());
    }
}

TEST(InventoryBar, SelectingAnotherItemDeselectsTheFirst) {
    RoomWorld world;
    world.given({2, 9});
    world.call(slotHandler(9));
    world.sounds();
    world.call(slotHandler(2));
    EXPECT_EQ(world.sounds(), std::vector<int>{8});
    EXPECT_EQ(world.flagsSet(), (std::set<int>{2, 9, 12}));
    EXPECT_EQ(framesShown(world), std::vector<std::string>{"Waku2"});
}

TEST(InventoryBar, UsedUpItemCannotBeSelectedOrDeselected) {
    RoomWorld world;
    world.given({4, 14, 24});
    world.obj("Waku4").setActive(true);
    world.call(slotHandler(4));
    EXPECT_TRUE(world.sounds().empty());
    EXPECT_EQ(world.flagsSet(), (std::set<int>{4, 14, 24}));
    EXPECT_TRUE(world.active("Waku4"));
}

TEST(InventoryBar, CloseParksTheCloseupStripAndClearsTheSelection) {
    RoomWorld world;
    world.call("ItemWaku.ITEM_CLOSE");  // nothing open, nothing selected: still a click
    EXPECT_EQ(world.sounds(), std::vector<int>{8});
    EXPECT_EQ(world.obj("PanelItems").localPosition, game::kCloseupParked);

    world.given({3, 85});
    world.call(slotHandler(3));
    world.call("MoveAboutItems.OpenItem3");
    EXPECT_EQ(world.closeup(), roomtest::closeupNumber("ITEM3_1"));
    world.call("ItemWaku.ITEM_CLOSE");
    EXPECT_EQ(world.obj("PanelItems").localPosition, game::kCloseupParked);
    EXPECT_EQ(world.flagsSet(), (std::set<int>{3, 85}));
    EXPECT_TRUE(framesShown(world).empty());
}

TEST(InventoryBar, EnteringTheRoomClearsASavedSelection) {
    RoomWorld world;
    world.given({3, 13});
    for (int n = 1; n <= 10; ++n) world.obj(frame(n)).setActive(true);
    world.load("room1");  // the scene authors its frames shown
    EXPECT_EQ(world.flagsSet(), std::set<int>{3});
    EXPECT_TRUE(framesShown(world).empty());
}

// Flags set, and the icon variants they hide on the next frame.
struct VariantCase {
    std::vector<int> flags;
    std::vector<std::string> hidden;
};

TEST(InventoryBar, IconVariantsGiveWayToLaterForms) {
    const VariantCase cases[] = {
        {{97}, {"Icon8_3", "Icon9_1"}},  // one flag advances two items
        {{79, 80}, {"Icon1_1", "Icon1_2"}},
        {{104}, {"Icon2_1"}},
        {{107}, {"Icon8_7"}},
        {{101}, {"Icon10_2"}},
    };
    for (const auto& c : cases) {
        RoomWorld world;
        world.given(c.flags);
        world.frames();
        for (const auto& icon : roomtest::ruleObjects("ItemIcon")) {
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), icon) != c.hidden.end();
            EXPECT_EQ(world.active(icon), !hidden) << icon;
        }
    }
}

TEST(InventoryBar, OnlyItemThreesFirstVariantComesBack) {
    RoomWorld world;
    world.given({113, 79});
    world.frames();
    EXPECT_FALSE(world.active("Icon3_1"));
    EXPECT_FALSE(world.active("Icon1_1"));
    game::setFlag(world.engine(), 113, false);
    game::setFlag(world.engine(), 79, false);
    world.frames();
    EXPECT_TRUE(world.active("Icon3_1"));
    EXPECT_FALSE(world.active("Icon1_1"));
}

}  // namespace
