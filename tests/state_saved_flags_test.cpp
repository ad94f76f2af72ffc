#include <gtest/gtest.h>

#include "game/state/flag_stores.h"
#include "game/state/saved_flags.h"
#include "tests/support/game_fixture.h"

namespace {

using testing_support::GameFixture;

class SavedFlags : public ::testing::Test {
protected:
    void SetUp() override {
        world.scene("services", GameFixture::services());
        world.load("services");
    }
    std::vector<bool>& progress() { return game::FlagManager::Instance(world.engine())->flags; }
    GameFixture world;
};

TEST_F(SavedFlags, KeysAreThreeDigitIndicesAfterTheirPrefix) {
    EXPECT_EQ(game::flagKey("flag", 0), "flag000");
    EXPECT_EQ(game::flagKey("flag", 7), "flag007");
    EXPECT_EQ(game::flagKey("flag", 255), "flag255");
    EXPECT_EQ(game::flagKey("gd", 1), "gd001");
}

TEST_F(SavedFlags, ASaveWritesEveryIndexAndLoadsBackExactly) {
    progress()[5] = true;
    progress()[255] = true;
    game::saveProgress(world.engine());
    for (int i = 0; i < 256; ++i) {
        ASSERT_TRUE(world.prefs().hasKey(game::flagKey("flag", i))) << i;
        EXPECT_EQ(world.prefs().getInt(game::flagKey("flag", i)), (i == 5 || i == 255) ? 1 : 0) << i;
    }
    game::FlagManager::Instance(world.engine())->ResetFlags();
    game::loadProgress(world.engine());
    for (int i = 0; i < 256; ++i) EXPECT_EQ(progress()[i], i == 5 || i == 255) << i;
}

TEST_F(SavedFlags, AnyNonZeroValueLoadsSetAndMissingKeysLoadClear) {
    world.prefs().setInt("flag010", 2);
    world.prefs().setInt("flag011", -1);
    world.prefs().setInt("flag012", 0);
    progress()[13] = true;  // no key: the load clears it
    game::loadProgress(world.engine());
    EXPECT_TRUE(progress()[10]);
    EXPECT_TRUE(progress()[11]);
    EXPECT_FALSE(progress()[12]);
    EXPECT_FALSE(progress()[13]);
}

TEST_F(SavedFlags, NewGameClearsMemoryOnlyAndContinueRestoresTheSave) {
    progress()[159] = true;
    progress()[74] = true;
    game::saveProgress(world.engine());
    game::FlagManager::Instance(world.engine())->ResetFlags();  // new game
    EXPECT_FALSE(progress()[159]);
    EXPECT_EQ(world.prefs().getInt("flag159"), 1);
    game::loadProgress(world.engine());  // continue without saving in between
    EXPECT_TRUE(progress()[159]);
    EXPECT_TRUE(progress()[74]);
}

TEST_F(SavedFlags, ConsentFlagsHaveTheirOwnKeysAndSurviveANewGame) {
    game::GdManager::Instance(world.engine())->flags[0] = true;
    game::saveConsent(world.engine());
    EXPECT_EQ(world.prefs().getInt("gd000"), 1);
    EXPECT_EQ(world.prefs().getInt("gd001"), 0);
    EXPECT_FALSE(world.prefs().hasKey("gd002"));
    game::FlagManager::Instance(world.engine())->ResetFlags();
    game::GdManager::Instance(world.engine())->flags[0] = false;
    game::loadConsent(world.engine());
    EXPECT_TRUE(game::consent(world.engine(), 0));
    EXPECT_FALSE(game::consent(world.engine(), 1));
}

// Another room keeps its progress under its own name; room1's keys and the
// shared consent keys stay as they are, and neither room's save reaches the other.
TEST_F(SavedFlags, TwoRoomsSavesInOneStoreNeverSeeEachOther) {
    game::FlagManager& store = *game::FlagManager::Instance(world.engine());
    EXPECT_EQ(store.room, "room1");
    progress()[3] = true;
    game::saveProgress(world.engine());
    store.room = "tiny";
    store.ResetFlags();
    game::loadProgress(world.engine());
    EXPECT_FALSE(game::flag(world.engine(), 3)) << "room1's save is not tiny's";
    progress()[4] = true;
    game::saveProgress(world.engine());
    game::GdManager::Instance(world.engine())->flags[1] = true;
    game::saveConsent(world.engine());

    EXPECT_EQ(world.prefs().getInt("flag003"), 1);
    EXPECT_EQ(world.prefs().getInt("flag004"), 0);
    EXPECT_EQ(world.prefs().getInt("tiny.flag003"), 0);
    EXPECT_EQ(world.prefs().getInt("tiny.flag004"), 1);
    EXPECT_EQ(world.prefs().getInt("gd001"), 1);
    EXPECT_FALSE(world.prefs().hasKey("tiny.gd001")) << "consent is the app's, not a room's";

    store.room = "room1";
    game::loadProgress(world.engine());
    EXPECT_TRUE(game::flag(world.engine(), 3));
    EXPECT_FALSE(game::flag(world.engine(), 4));
    store.room = "tiny";
    game::loadProgress(world.engine());
    EXPECT_FALSE(game::flag(world.engine(), 3));
    EXPECT_TRUE(game::flag(world.engine(), 4));
}

// The services' scene may name the room the title starts; its saves are that room's.
TEST(SavedFlagsOfARoom, TheServicesSceneNamesTheRoomTheRunPlays) {
    GameFixture world;
    nlohmann::json services = GameFixture::services();
    services[0]["components"][0]["fields"] = {{"room", "shed"}};
    world.scene("services", services);
    world.load("services");
    game::FlagManager::Instance(world.engine())->flags[2] = true;
    game::saveProgress(world.engine());
    EXPECT_EQ(game::playedRoom(world.engine()), "shed");
    EXPECT_EQ(world.prefs().getInt("shed.flag002"), 1);
    EXPECT_FALSE(world.prefs().hasKey("flag002"));
}

TEST_F(SavedFlags, ResetKeepsTheLengthAndEveryReaderSeesTheNewArray) {
    progress()[42] = true;
    game::FlagManager::Instance(world.engine())->ResetFlags();
    EXPECT_EQ(progress().size(), 256u);
    EXPECT_FALSE(game::flag(world.engine(), 42));
}

}  // namespace
