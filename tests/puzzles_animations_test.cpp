#include <gtest/gtest.h>

#include "tests/room_fixture.h"

namespace {

using roomtest::RoomWorld;

// A moment of a timeline: what must hold just after it.
struct Beat {
    double at;  // seconds after the trigger
    std::vector<std::string> hidden;
    std::optional<int> view;
    std::vector<int> sounds;  // played since the previous beat
    std::vector<int> flags;   // every progress flag set
};

struct Timeline {
    const char* animation;
    std::vector<int> given;
    std::vector<Beat> beats;  // the first at 0: right after the trigger
};

std::ostream& operator<<(std::ostream& out, const Timeline& t) { return out << t.animation; }

std::vector<std::string> partsOf(RoomWorld& world, const std::string& tag) {
    std::vector<std::string> out;
    for (const char* part : {"bed1", "bed2", "bed3", "bed4", "furo1", "furo2", "furo3", "hikari1", "hikari2",
                             "hikari3", "hikari4", "hikari5"})
        if (world.lookup(tag + "_" + part)) out.push_back(tag + "_" + part);
    return out;
}

class Animation : public ::testing::TestWithParam<Timeline> {};

// Each beat is checked a little before its time (nothing new yet) and just after it.
TEST_P(Animation, RunsEveryStepAtItsTime) {
    const Timeline& t = GetParam();
    RoomWorld world;
    world.given(t.given);
    world.parkStrips();
    const std::string tag = std::string(t.animation).substr(4);  // "Anime3", "Amime1"
    const auto parts = partsOf(world, tag);
    const double start = world.engine().time();
    world.call(std::string(t.animation) + ".Amime1");

    std::vector<std::string> hidden;
    std::optional<int> view;
    std::set<int> flags(t.given.begin(), t.given.end());
    for (const Beat& beat : t.beats) {
        SCOPED_TRACE(beat.at);
        if (beat.at > 0) {
            world.seconds(start + beat.at - 0.05 - world.engine().time());
            for (const auto& part : parts)
                EXPECT_EQ(world.active(part), std::find(hidden.begin(), hidden.end(), part) == hidden.end()) << part;
            EXPECT_EQ(world.view(), view);
            EXPECT_EQ(world.flagsSet(), flags);
            world.seconds(0.1);
        }
        for (const auto& h : beat.hidden) hidden.push_back(tag + "_" + h);
        if (beat.view) view = beat.view;
        flags = std::set<int>(beat.flags.begin(), beat.flags.end());
        for (const auto& part : parts)
            EXPECT_EQ(world.active(part), std::find(hidden.begin(), hidden.end(), part) == hidden.end()) << part;
        EXPECT_EQ(world.view(), view);
        EXPECT_EQ(world.sounds(), beat.sounds);
        EXPECT_EQ(world.flagsSet(), flags);
    }
    world.seconds(3);
    EXPECT_TRUE(world.sounds().empty()) << "nothing runs after the last step";
}

INSTANTIATE_TEST_SUITE_P(Timelines, Animation, ::testing::Values(
    Timeline{"ZarnAmime1", {}, {
        {0, {}, 20, {7, 11}, {114}},
        {1, {"bed1"}, {}, {}, {114}},
        {2, {"bed2"}, {}, {}, {114}},
        {3, {"bed3"}, {}, {}, {114}},
        {4, {"bed4"}, {}, {}, {114}},
        {6, {}, 19, {}, {114}},
    }},
    Timeline{"ZarnAmime1", {114}, {{0, {}, {}, {7}, {114}}}},  // played before: sound 7 only
    Timeline{"ZarnAnime2", {}, {
        {0, {}, 69, {24}, {125}},
        {1, {"furo1"}, {}, {}, {125}},
        {2, {"furo2"}, {}, {}, {125}},
        {3, {"furo3"}, {}, {}, {125}},
        {5, {}, 68, {}, {125}},
    }},
    Timeline{"ZarnAnime2", {125}, {{0, {}, {}, {}, {125}}}},
    Timeline{"ZarnAnime3", {128}, {
        {0, {}, {}, {}, {128}},
        {1, {"hikari1"}, {}, {}, {128}},
        {2, {"hikari2"}, {}, {}, {128}},
        {3, {"hikari3"}, {}, {}, {128}},
        {4, {"hikari4"}, {}, {}, {128}},
        {5, {"hikari5"}, {}, {26}, {128}},
        {6.5, {}, 75, {}, {}},
    }},
    Timeline{"ZarnAnime3", {}, {{0, {}, {}, {}, {}}}},
    Timeline{"ZarnAnime4", {133}, {
        {0, {}, {}, {28}, {133}},
        {1.5, {"furo1"}, {}, {}, {133}},
        {3, {}, 124, {}, {}},
    }},
    Timeline{"ZarnAnime4", {}, {{0, {}, {}, {}, {}}}},
    Timeline{"ZarnAnime5", {153}, {
        {0, {}, {}, {}, {153}},
        {1, {"furo1"}, {}, {}, {153}},
        {2, {"furo2"}, {}, {}, {153}},
        {3, {"furo3"}, {}, {}, {153}},
        {5, {}, 195, {}, {}},
    }},
    Timeline{"ZarnAnime5", {}, {{0, {}, {}, {}, {}}}}));

TEST(Animations, ASecondTriggerBeforeTheEndRunsEveryStepAgain) {
    RoomWorld world;
    world.given({128});
    world.call("ZarnAnime3.Amime1");
    world.seconds(2);
    world.call("ZarnAnime3.Amime1");  // F128 is still set
    world.seconds(6.6);
    EXPECT_FALSE(game::flag(world.engine(), 128));
    EXPECT_EQ(world.sounds(), (std::vector<int>{26, 26}));
    EXPECT_EQ(world.view(), 75);
}

TEST(Animations, StepsStillRunWhenThePlayerHasMovedOn) {
    RoomWorld world;
    world.call("ZarnAnime2.Amime1");
    world.seconds(1);
    world.call("Moves.STAGE003");
    world.seconds(4.1);
    EXPECT_EQ(world.view(), 68);
}

TEST(Animations, LeavingTheRoomDropsTheRemainingSteps) {
    RoomWorld world;
    world.given({128});
    world.call("ZarnAnime3.Amime1");
    world.seconds(1.5);
    world.load("room1");
    world.seconds(7);
    EXPECT_TRUE(world.active("Anime3_hikari2"));
    EXPECT_TRUE(world.sounds().empty());
    EXPECT_TRUE(game::flag(world.engine(), 128)) << "the pending flag keeps its value";
}

}  // namespace
