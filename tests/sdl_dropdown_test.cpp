// The open drop-down list under a finger: dragged, it follows; flung, it
// glides on, slows and rests; caught, it stops without choosing a row.
#include <gtest/gtest.h>

#include "engine/ui_layout.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::PointerEvent;
using Kind = PointerEvent::Kind;

// Forty rows of 100 points under a drop-down at the top of the canvas.
class SdlDropdownFling : public ::testing::Test {
protected:
    void SetUp() override {
        nlohmann::json options = nlohmann::json::array();
        for (int i = 0; i < 40; ++i) options.push_back({{"text", std::to_string(i)}});
        world.scene("s", nlohmann::json::array({{{"name", "List"}, {"pos", {0, -800}}, {"size", {600, 100}},
                                                 {"dropdown", {{"options", options}}}}}));
        world.load("s");
        world.tap(540, 160);  // opens the list
        ASSERT_TRUE(list().open);
    }
    const engine::Dropdown& list() { return *world.engine().find("List")->dropdown; }
    void pointer(Kind kind, float y) { world.engine().queuePointer({kind, {540, y}}); }
    // A finger moving up by step points a frame, frames times.
    void drag(float from, float step, int frames) {
        pointer(Kind::Down, from);
        world.frames();
        for (int i = 1; i <= frames; ++i) {
            pointer(Kind::Move, from - step * static_cast<float>(i));
            world.frames();
        }
    }
    enginetest::World world;
};

TEST_F(SdlDropdownFling, AFlungListGlidesOnSlowsAndRests) {
    drag(900, 40, 5);  // 40 points a frame at 60 frames a second: 2400 points a second
    float released = list().scroll;
    EXPECT_FLOAT_EQ(released, 200);
    pointer(Kind::Up, 700);
    world.frames();
    float previous = list().scroll, step = previous - released;
    EXPECT_GT(step, 20);
    for (int i = 0; i < 30; ++i) {
        world.frames();
        float now = list().scroll;
        EXPECT_LE(now - previous, step + 1e-3) << "frame " << i;  // never speeds up
        step = now - previous;
        previous = now;
    }
    for (int i = 0; i < 600; ++i) world.frames();
    float rested = list().scroll;
    world.frames();
    EXPECT_FLOAT_EQ(list().scroll, rested);
    EXPECT_GT(rested, released + 300);
    EXPECT_LE(rested, engine::clampDropdownScroll(*world.engine().find("List"), 1e9f));
    EXPECT_TRUE(list().open);
    EXPECT_EQ(list().value, 0);  // a fling chooses nothing
}

TEST_F(SdlDropdownFling, HeldStillBeforeLettingGoItStays) {
    drag(900, 40, 5);
    for (int i = 0; i < 10; ++i) world.frames();  // the finger rests on the glass
    pointer(Kind::Up, 700);
    world.frames();
    float at = list().scroll;
    world.frames(10);
    EXPECT_NEAR(list().scroll, at, 1);
}

TEST_F(SdlDropdownFling, CatchingAGlidingListStopsItWithoutChoosing) {
    drag(900, 40, 5);
    pointer(Kind::Up, 700);
    world.frames(3);
    pointer(Kind::Down, 700);
    pointer(Kind::Up, 700);
    world.frames();
    float caught = list().scroll;
    world.frames(10);
    EXPECT_FLOAT_EQ(list().scroll, caught);
    EXPECT_TRUE(list().open);
    EXPECT_EQ(list().value, 0);
    // Once still, a tap chooses the row under it and closes the list.
    pointer(Kind::Down, 700);
    pointer(Kind::Up, 700);
    world.frames();
    EXPECT_FALSE(list().open);
    EXPECT_EQ(list().value, static_cast<int>((700 - 210 + caught) / 100));
}

TEST_F(SdlDropdownFling, AListFlungPastItsEndStopsThere) {
    drag(1500, 120, 10);
    pointer(Kind::Up, 300);
    world.frames(120);
    const engine::GameObject& o = *world.engine().find("List");
    EXPECT_FLOAT_EQ(list().scroll, engine::clampDropdownScroll(o, 1e9f));
}

}  // namespace
