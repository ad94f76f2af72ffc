#include <gtest/gtest.h>

#include "game/puzzles/number_locks.h"
#include "tests/room_fixture.h"

namespace {

using roomtest::kStays;
using roomtest::RoomWorld;

struct Lock {
    int number;
    int dials;
    std::vector<int> code;
};
const Lock kLocks[] = {
    {1, 12, roomtest::kLock1Code}, {2, 4, roomtest::kLock2Code}, {3, 3, roomtest::kLock3Code},
    {4, 3, roomtest::kLock4Code},  {6, 3, roomtest::kLock6Code},
};

std::string type(int lock) { return "Zarnbox" + std::to_string(lock) + "Answer"; }

// Taps each dial until it shows the wanted value, from where it stands.
void dialIn(RoomWorld& world, const Lock& lock, const std::vector<int>& values) {
    auto& dials = static_cast<game::DialLock&>(*world.engine().findFirst(type(lock.number)));
    for (int d = 0; d < lock.dials; ++d)
        while (dials.buttonNumber[d] != values[d])
            world.call(type(lock.number) + ".PushBotton" + std::to_string(d + 1));
    world.sounds();
}

void answer(RoomWorld& world, int lock) { world.call(type(lock) + (lock == 5 ? ".AnswerBotton" : ".AnswerButton")); }

std::string picture(RoomWorld& world, int lock, int dial) {
    return world.obj("Lock" + std::to_string(lock) + "_Dial" + std::to_string(dial)).image->picture;
}

TEST(NumberLocks, DialsRunForwardsAndWrapWithATapSoundEachTime) {
    RoomWorld world;
    for (int tap = 1; tap <= 6; ++tap) {
        world.call("Zarnbox4Answer.PushBotton2");
        EXPECT_EQ(picture(world, 4, 2), "lock4/v" + std::to_string(tap % 6));
    }
    EXPECT_EQ(world.sounds(), std::vector<int>(6, 3));
    EXPECT_EQ(picture(world, 4, 1), "lock4/v0") << "other dials stay";

    for (const char* expected : {"lock1/v1", "lock1/v0", "lock1/v1"}) {
        world.call("Zarnbox1Answer.PushBotton12");
        EXPECT_EQ(picture(world, 1, 12), expected);
    }
}

TEST(NumberLocks, UntouchedDialsNeverOpen) {
    RoomWorld world;
    world.given({143});
    for (const Lock& lock : kLocks) {
        answer(world, lock.number);
        EXPECT_EQ(world.sounds(), std::vector<int>{5}) << type(lock.number);
    }
    EXPECT_EQ(world.flagsSet(), std::set<int>{143});
    EXPECT_EQ(world.obj("PanelRooms").localPosition, roomtest::kOffView);
}

struct AnswerCase {
    int lock;
    std::vector<int> given;
    bool rightCode;
    std::vector<int> sounds;
    int view;
    std::vector<int> sets;
};

std::ostream& operator<<(std::ostream& out, const AnswerCase& c) {
    return out << "lock " << c.lock << (c.rightCode ? " right" : " wrong") << " given "
               << ::testing::PrintToString(c.given);
}

class Answer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answer, OpensOnlyOnTheRightCodeAndCondition) {
    const AnswerCase& c = GetParam();
    RoomWorld world;
    world.given(c.given);
    if (c.lock != 5) {
        const Lock& lock = *std::find_if(std::begin(kLocks), std::end(kLocks),
                                         [&](const Lock& l) { return l.number == c.lock; });
        std::vector<int> values = lock.code;
        if (!c.rightCode) values.back() = (values.back() + 1) % (c.lock == 1 ? 2 : c.lock == 4 ? 6 : 10);
        dialIn(world, lock, values);
    }
    answer(world, c.lock);
    EXPECT_EQ(world.sounds(), c.sounds);
    if (c.view == kStays) {
        EXPECT_EQ(world.obj("PanelRooms").localPosition, roomtest::kOffView);
    } else {
        EXPECT_EQ(world.view(), c.view);
    }
    std::set<int> expected(c.given.begin(), c.given.end());
    expected.insert(c.sets.begin(), c.sets.end());
    EXPECT_EQ(world.flagsSet(), expected);
}

INSTANTIATE_TEST_SUITE_P(Locks, Answer, ::testing::Values(
    AnswerCase{1, {}, true, {4}, kStays, {120}},
    AnswerCase{1, {120}, true, {5}, kStays, {}},  // solved once only
    AnswerCase{1, {}, false, {5}, kStays, {}},
    AnswerCase{2, {}, true, {4}, 112, {}},
    AnswerCase{2, {83}, true, {5}, kStays, {}},
    AnswerCase{3, {}, true, {4}, 147, {138}},
    AnswerCase{3, {138}, true, {4}, 147, {}},    // answers the same again
    AnswerCase{3, {}, false, {5}, kStays, {}},
    AnswerCase{4, {}, true, {4}, 173, {}},
    AnswerCase{6, {}, true, {5}, kStays, {}},
    AnswerCase{6, {143}, true, {4}, 188, {}},
    AnswerCase{6, {143}, false, {5}, kStays, {}},
    AnswerCase{5, {144, 146}, true, {5}, kStays, {}},
    AnswerCase{5, {144, 145, 146}, true, {4}, 176, {}}));

TEST(NumberLocks, AfterAWrongAnswerTurningOnlyTheWrongDialOpens) {
    RoomWorld world;
    const Lock& lock3 = kLocks[2];
    dialIn(world, lock3, {2, 7, 2});
    answer(world, 3);
    EXPECT_EQ(world.sounds(), std::vector<int>{5});
    EXPECT_EQ(picture(world, 3, 3), "lock3/v2") << "the dials keep the values that failed";
    dialIn(world, lock3, lock3.code);
    answer(world, 3);
    EXPECT_EQ(world.sounds(), std::vector<int>{4});
    EXPECT_EQ(world.view(), 147);
}

TEST(NumberLocks, DialsStartAtZeroOnEveryVisit) {
    RoomWorld world;
    dialIn(world, kLocks[1], roomtest::kLock2Code);
    world.load("room1");
    EXPECT_EQ(world.first<game::Zarnbox2Answer>().buttonNumber, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(picture(world, 2, 1), "lock2/v0");
    answer(world, 2);
    EXPECT_EQ(world.sounds(), std::vector<int>{5});
}

struct BadCode {
    std::vector<int> code;
    const char* logged;
};

TEST(NumberLocks, ABadCodeIsReportedAndKeepsTheLockShut) {
    const BadCode cases[] = {
        {{}, "Zarnbox3Answer: no code is set; the lock will not open"},
        {{2, 10, 1}, "Zarnbox3Answer: code value 10 lies outside the dials' range 0-9; the lock will not open"},
        {{0, -1, 1}, "Zarnbox3Answer: code value -1 lies outside the dials' range 0-9; the lock will not open"},
        {{0, 0, 0}, "Zarnbox3Answer: the code is all zeros; the lock will not open"},
    };
    for (const BadCode& c : cases) {
        roomtest::LockCodes codes;
        codes.lock3 = c.code;
        RoomWorld world(codes);
        world.load("room1");  // the fixture took the first load's log
        EXPECT_EQ(world.log(), std::vector<std::string>{c.logged});
        if (c.code.size() == 3) {
            // Even dialled in exactly, it stays shut.
            std::vector<int> values = c.code;
            for (int& v : values) v = std::clamp(v, 0, 9);
            dialIn(world, {3, 3, {}}, values);
        }
        answer(world, 3);
        EXPECT_EQ(world.sounds(), std::vector<int>{5});
        EXPECT_FALSE(game::flag(world.engine(), 138));
    }
}

TEST(NumberLocks, TheSceneLoaderRejectsACodeOfTheWrongLength) {
    roomtest::LockCodes codes;
    codes.lock4 = {1, 2};
    enginetest::World world(game::gameTypes());
    world.scene("services", roomtest::services());
    world.scene("room1", roomtest::room(codes));
    world.file("room1.rules.json", roomtest::room1RulesText());
    world.load("services");
    EXPECT_FALSE(world.engine().loadSceneNow("room1"));
    const auto log = world.take("log");
    ASSERT_EQ(log.size(), 1u);
    const std::string line = log[0];
    EXPECT_NE(line.find("Zarnbox4Answer"), std::string::npos) << line;
    EXPECT_NE(line.find("'code'"), std::string::npos) << line;
}

}  // namespace
