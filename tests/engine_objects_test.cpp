// Scene objects: destruction (also after a delay), keeping objects across
// loads, lookups by name and by component type, and position tweens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace {

using enginetest::Probe;
using enginetest::probed;
using enginetest::World;
using nlohmann::json;
using Events = std::vector<std::string>;

TEST(EngineObjects, ADestroyedObjectLeavesLookupsAtOnceAndGoesWithItsChildrenAtTheEndOfTheFrame) {
    World w;
    w.scene("s", json::array({probed("Parent", "P", {{"children", {probed("Child", "C")}}}), probed("Late", "L")}));
    w.load("s");
    engine::Engine& e = w.engine();
    e.setDeltaTime(0.25);
    e.destroy(*e.find("Parent"));
    e.destroy(*e.find("Late"), 0.5);
    EXPECT_EQ(e.find("Parent"), nullptr);
    EXPECT_EQ(e.find("Child"), nullptr);
    ASSERT_NE(e.find("Late"), nullptr);

    w.frames();
    EXPECT_EQ(World::of("P"), (Events{"awake", "start", "destroy"}));
    EXPECT_EQ(World::of("C"), (Events{"awake", "start", "destroy"}));
    EXPECT_NE(e.find("Late"), nullptr);
    w.frames();
    EXPECT_EQ(e.find("Late"), nullptr);
    EXPECT_EQ(World::of("L"), (Events{"awake", "start", "update", "gui", "update", "gui", "destroy"}));
    EXPECT_TRUE(e.roots().empty());
}

TEST(EngineObjects, KeptObjectsSurviveLoadsWholeAndAreNotWokenAgain) {
    World w;
    w.scene("one", json::array({probed("Service", "K", {{"children", {probed("Part", "KC")}}}), probed("Room", "R")}));
    w.scene("two", json::array({probed("Ending", "E")}));
    w.load("one");
    engine::Engine& e = w.engine();
    e.keepAcrossLoads(*e.find("Part"));  // keeping a child keeps its whole tree
    w.load("two");
    w.load("two");
    EXPECT_NE(e.find("Service"), nullptr);
    EXPECT_NE(e.find("Part"), nullptr);
    EXPECT_EQ(e.find("Room"), nullptr);
    EXPECT_EQ(World::of("K"), (Events{"awake", "start"}));
    EXPECT_EQ(World::of("R"), (Events{"awake", "start", "destroy"}));
    EXPECT_EQ(World::of("E"), (Events{"awake", "start", "destroy", "awake", "start"}));
}

TEST(EngineObjects, LookupsSkipDestroyedOnesAndByTypeAlsoInactiveAndDisabledOnes) {
    World w;
    w.scene("s", json::array({
                     probed("Gone", "1"),
                     probed("Hidden", "2", {{"active", false}}),
                     {{"name", "Folded"}, {"active", false}, {"children", {probed("Inner", "3")}}},
                     probed("Off", "4"),
                     probed("Gone2", "5", {{"children", {probed("Kid", "kid")}}}),
                     probed("Live", "6"),
                 }));
    w.load("s");
    engine::Engine& e = w.engine();
    e.destroy(*e.find("Gone"));
    e.find("Off")->components().front()->enabled = false;

    EXPECT_EQ(e.findFirst<Probe>()->label, "5");
    EXPECT_EQ(e.findFirst("Probe"), e.findFirst<Probe>());
    // By name, hidden objects are found (to be shown again); destroyed ones are not.
    EXPECT_NE(e.find("Hidden"), nullptr);
    EXPECT_NE(e.find("Inner"), nullptr);
    EXPECT_EQ(e.find("Gone"), nullptr);
    ASSERT_NE(e.find("Gone2"), nullptr);
    EXPECT_EQ(e.find("Gone2")->children().size(), 1u);

    e.destroy(*e.find("Gone2"));
    EXPECT_EQ(e.find("Kid"), nullptr);
    EXPECT_EQ(e.findFirst<Probe>()->label, "6");
    e.find("Live")->setActive(false);
    EXPECT_EQ(e.findFirst<Probe>(), nullptr);
    EXPECT_EQ(e.find("Nobody"), nullptr);
}

// Quarter-second frames moving one object.
struct TweenWorld : World {
    engine::GameObject* mover = nullptr;
    explicit TweenWorld(double dt = 0.25) {
        scene("s", json::array({{{"name", "Mover"}, {"pos", {0, 0, 0}}}}));
        load("s");
        engine().setDeltaTime(dt);
        mover = engine().find("Mover");
    }
    float x() const { return mover->localPosition.x; }
};

TEST(EngineTweens, EaseOutAndLandExactlyOnTheTargetAtTheEnd) {
    // Tenths of a second do not sum to exactly 1; the tween must still end on its frame.
    TweenWorld w(0.1);
    w.engine().moveLocal(*w.mover, {100, -40, 3}, 1.0);
    std::vector<float> xs;
    for (int i = 0; i < 9; ++i) {
        w.frames();
        xs.push_back(w.x());
    }
    EXPECT_NEAR(xs[0], 19, 1e-3);  // 1 - (1 - 0.1)^2 of the way
    for (size_t i = 1; i < xs.size(); ++i) {
        EXPECT_GT(xs[i], xs[i - 1]);
        if (i > 1) {
            EXPECT_LT(xs[i] - xs[i - 1], xs[i - 1] - xs[i - 2]);  // slowing down
        }
    }
    EXPECT_LT(xs.back(), 100);
    w.frames();
    EXPECT_EQ(w.mover->localPosition, (engine::Vec3{100, -40, 3}));
    w.frames();
    EXPECT_EQ(w.mover->localPosition, (engine::Vec3{100, -40, 3}));
}

TEST(EngineTweens, ZeroSecondsPutsItThereAtOnceAndStopsARunningTween) {
    TweenWorld w;
    w.engine().moveLocal(*w.mover, {100, 0, 0}, 1.0);
    w.frames();
    w.engine().moveLocal(*w.mover, {-5, 6, 0}, 0);
    EXPECT_EQ(w.mover->localPosition, (engine::Vec3{-5, 6, 0}));
    w.frames(5);
    EXPECT_EQ(w.mover->localPosition, (engine::Vec3{-5, 6, 0}));
}

TEST(EngineTweens, ANewTweenOnTheSameObjectReplacesTheOldFromWhereItIs) {
    TweenWorld w;
    w.engine().moveLocal(*w.mover, {100, 0, 0}, 1.0);
    w.frames(2);
    const float from = w.x();
    w.engine().moveLocal(*w.mover, {from, 200, 0}, 0.5);
    w.frames();
    EXPECT_EQ(w.x(), from);
    w.frames(4);
    EXPECT_EQ(w.mover->localPosition, (engine::Vec3{from, 200, 0}));
}

TEST(EngineTweens, ATweenOfADestroyedObjectEndsQuietly) {
    TweenWorld w;
    w.engine().moveLocal(*w.mover, {100, 0, 0}, 1.0);
    w.frames();
    w.engine().destroy(*w.mover);
    w.frames(6);
    EXPECT_TRUE(w.take("log").empty());
}

}  // namespace
