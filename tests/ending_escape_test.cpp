#include <gtest/gtest.h>

#include "game/state/flag_stores.h"
#include "tests/support/game_fixture.h"

namespace {

using nlohmann::json;
using testing_support::GameFixture;

class Ending : public ::testing::Test {
protected:
    void SetUp() override {
        world.scene("services", GameFixture::services());
        world.load("services");
    }
    bool call(const std::string& type, const std::string& handler) {
        return world.engine().callHandler({type, handler, std::nullopt, ""}, nullptr, std::nullopt).ok();
    }
    GameFixture world;
};

TEST_F(Ending, TheEscapeFadesToTheEndingOnceAndTheRoomStopsAnswering) {
    world.scene("room", json::array({
                            {{"name", "PanelRooms"}},
                            {{"name", "Room"}, {"components", {{{"type", "Moves"}, {"fields", {{"PanelRooms", "PanelRooms"}}}}}}},
                        }));
    world.load("room");
    world.take("sounds");

    ASSERT_TRUE(call("Moves", "GameEnding1"));
    EXPECT_EQ(world.take("fades"), json::array({{{"scene", "ending1"}, {"interval", 2}}}));
    EXPECT_EQ(world.take("sounds"), json({39}));
    EXPECT_FALSE(call("Moves", "STAGE002")) << "no room handler answers while the screen fades";
    EXPECT_FALSE(call("Moves", "GameEnding1"));
    EXPECT_EQ(world.take("fades"), json::array());
}

class EndingMusic : public Ending, public ::testing::WithParamInterface<bool> {};

TEST_P(EndingMusic, PlaysUnlessThePlayerSwitchedMusicOff) {
    const bool musicOff = GetParam();
    game::setFlag(world.engine(), 159, musicOff);
    world.scene("ending", json::array({{{"name", "Music"},
                                        {"audio", {{"clip", "bgm/ending"}, {"loop", true}}},
                                        {"components", {{{"type", "EndSystem"}}}}}}));
    world.load("ending");
    EXPECT_EQ(world.engine().find("Music")->audio->playing, !musicOff);
    EXPECT_EQ(game::flag(world.engine(), 159), musicOff) << "the ending only reads the choice";
}

INSTANTIATE_TEST_SUITE_P(MusicSwitch, EndingMusic, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Off" : "On"; });

}  // namespace
