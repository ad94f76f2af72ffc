// The order of one frame and the life cycle of components: awake at creation,
// start before the first frame a component is live, then update and GUI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace {

using enginetest::events;
using enginetest::Probe;
using enginetest::probed;
using enginetest::World;
using nlohmann::json;
using Events = std::vector<std::string>;

std::string hundredthsOfX(const engine::GameObject& o) {
    return std::to_string(static_cast<int>(o.localPosition.x * 100));
}

TEST(EngineFrame, RunsItsStepsInOrder) {
    World w;
    w.scene("one", json::array({
                       probed("Btn", "A", {{"size", {100, 100}}, {"button", {{"onClick", {"Probe.Click"}}}}}),
                       probed("Doomed", "D"),
                       {{"name", "Mover"}},
                   }));
    w.scene("two", json::array({probed("Next", "B")}));
    w.load("one");
    engine::Engine& e = w.engine();
    e.setDeltaTime(0.25);
    engine::GameObject& mover = *e.find("Mover");

    Probe& a = *w.probe("Btn");
    int steps = 0;
    a.startRoutine([&] {
        if (++steps == 2) a.note("routine");
        return steps < 2;
    });
    Probe::hook = [&](Probe& p, const std::string& what) {
        if (p.label != "A") return;
        if (what == "click") {
            e.moveLocal(mover, {100, 0, 0}, 1.0);
            p.invoke("Hidden", 0);
            e.destroy(*e.find("Doomed"));
            e.requestLoad("two");
            e.prefs().setInt("k", 1);
        }
        // The tween steps after update and before the due calls.
        if (what == "update" || what == "hidden") p.note("x=" + hundredthsOfX(mover));
    };
    events().clear();
    w.tap(540, 960);

    // Doomed is gone from the frame as soon as it is destroyed; its object goes in step 6.
    const Events expected = {"A.click", "A.update",  "A.x=0",     "A.hidden", "A.x=4375", "A.routine", "A.gui",
                             "D.destroy", "A.destroy", "B.awake", "B.start", "commit",   "present"};
    EXPECT_EQ(events(), expected);
    EXPECT_EQ(e.sceneName(), "two");
}

TEST(EngineFrame, AwakeRunsAtCreationWithEveryFieldOfTheSceneSet) {
    World w;
    // A refers to B, which is created after it: B's fields must be set before A wakes.
    w.scene("s", json::array({
                     {{"name", "A"},
                      {"components", {{{"type", "Probe"}, {"fields", {{"label", "A"}, {"other", "B"}, {"number", 7}}}}}}},
                     probed("B", "B"),
                 }));
    std::string seen;
    Probe::hook = [&](Probe& p, const std::string& what) {
        if (p.label == "A" && what == "awake") {
            auto* b = p.other ? dynamic_cast<Probe*>(p.other->components().front().get()) : nullptr;
            seen = std::to_string(p.number) + " " + (b ? b->label : "no B");
        }
    };
    w.load("s");
    EXPECT_EQ(seen, "7 B");
    EXPECT_EQ(events(), (Events{"A.awake", "B.awake", "A.start", "B.start"}));
}

TEST(EngineFrame, StartComesBeforeTheFirstUpdateAlsoForObjectsActivatedLater) {
    World w;
    w.scene("s", json::array({probed("Waker", "A"), probed("Sleeper", "S", {{"active", false}})}));
    w.load("s");
    engine::GameObject& sleeper = *w.engine().roots().back();
    w.frames(2);
    EXPECT_EQ(World::of("S"), (Events{"awake"}));

    // Woken between frames: starts at the top of the next frame.
    sleeper.setActive(true);
    w.frames();
    EXPECT_EQ(World::of("S"), (Events{"awake", "start", "update", "gui"}));

    // Put to sleep and woken again: no second start.
    sleeper.setActive(false);
    w.frames();
    sleeper.setActive(true);
    w.frames();
    EXPECT_EQ(World::of("S"), (Events{"awake", "start", "update", "gui", "update", "gui"}));
}

TEST(EngineFrame, AComponentWokenMidFrameGetsNoGuiPassBeforeItStarts) {
    World w;
    w.scene("s", json::array({probed("Waker", "A"), probed("Sleeper", "S", {{"active", false}})}));
    w.load("s");
    engine::GameObject& sleeper = *w.engine().roots().back();
    Probe::hook = [&](Probe& p, const std::string& what) {
        if (p.label == "A" && what == "update") sleeper.setActive(true);
    };
    events().clear();
    w.frames();
    EXPECT_EQ(World::of("S"), Events{});
    w.frames();
    EXPECT_EQ(World::of("S"), (Events{"start", "update", "gui"}));
}

TEST(EngineFrame, AComponentDestroyedInAwakeNeverStartsOrUpdates) {
    struct Case {
        const char* how;
        bool wholeObject;
    };
    for (const Case& c : {Case{"component", false}, Case{"object", true}}) {
        SCOPED_TRACE(c.how);
        World w;
        // The doomed object carries a second probe, which goes with it when the object goes.
        json doomed = probed("Doomed", "D");
        doomed["components"].push_back({{"type", "Probe"}, {"fields", {{"label", "E"}}}});
        w.scene("s", json::array({doomed, probed("Other", "O")}));
        Probe::hook = [&](Probe& p, const std::string& what) {
            if (p.label != "D" || what != "awake") return;
            if (c.wholeObject) p.engine().destroy(p.gameObject());
            else p.engine().destroy(p);
        };
        w.load("s");
        engine::Engine& e = w.engine();
        EXPECT_EQ(e.findFirst<Probe>()->label, c.wholeObject ? "O" : "E");
        EXPECT_EQ(e.find("Doomed") == nullptr, c.wholeObject);
        w.frames(2);
        EXPECT_EQ(World::of("D"), (Events{"awake", "destroy"}));
        EXPECT_EQ(World::of("E"), c.wholeObject ? (Events{"awake", "destroy"})
                                                : (Events{"awake", "start", "update", "gui", "update", "gui"}));
        EXPECT_EQ(World::of("O"), (Events{"awake", "start", "update", "gui", "update", "gui"}));
    }
}

}  // namespace
