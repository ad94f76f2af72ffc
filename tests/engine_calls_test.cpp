// Delayed calls by method name and routines that step once a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace {

using enginetest::Probe;
using enginetest::probed;
using enginetest::World;
using nlohmann::json;
using Events = std::vector<std::string>;

// A world of quarter-second frames holding the probes A and B.
struct CallWorld : World {
    CallWorld() {
        scene("s", json::array({probed("A", "A"), probed("B", "B")}));
        load("s");
        engine().setDeltaTime(0.25);
        enginetest::events().clear();
    }
    Probe& a() { return *probe("A"); }
    // A's steps, each as "frame:stepN".
    Events steps() {
        Events out;
        for (const auto& e : World::of("A"))
            if (e.rfind("@", 0) == 0) out.push_back(e.substr(1));
        return out;
    }
    void stampSteps() {
        Probe::hook = [this](Probe& p, const std::string& what) {
            if (what.rfind("step", 0) == 0) p.note(std::string("@").append(std::to_string(engine().frameCount())).append(":").append(what));
        };
    }
};

TEST(EngineCalls, RunWhenDueInDueOrderThenInOrderOfScheduling) {
    CallWorld w;
    w.stampSteps();
    w.a().invoke("Step1", 0.5);
    w.a().invoke("Step2", 0.25);
    w.a().invoke("Step3", 0.5);  // due with Step1, scheduled after it
    w.a().invoke("Step2", 0);    // between frames: the next frame
    w.frames(3);
    EXPECT_EQ(w.steps(), (Events{"1:step2", "1:step2", "2:step1", "2:step3"}));
}

TEST(EngineCalls, ACallScheduledByACallWaitsForTheNextFrame) {
    CallWorld w;
    w.stampSteps();
    auto stamp = Probe::hook;
    Probe::hook = [&](Probe& p, const std::string& what) {
        stamp(p, what);
        if (what == "step1") p.invoke("Step2", 0);
        if (what == "step2") p.invoke("Step3", -1);
    };
    w.a().invoke("Step1", 0);
    w.frames(4);
    EXPECT_EQ(w.steps(), (Events{"1:step1", "2:step2", "3:step3"}));
}

TEST(EngineCalls, AnUnknownMethodLogsOneLineAndRunsNothing) {
    CallWorld w;
    w.a().invoke("Nope", 0);
    w.frames(2);
    json log = w.take("log");
    ASSERT_EQ(log.size(), 1u) << log.dump();
    EXPECT_NE(log[0].get<std::string>().find("Probe"), std::string::npos);
    EXPECT_NE(log[0].get<std::string>().find("'Nope'"), std::string::npos);
    EXPECT_EQ(World::of("A"), (Events{"update", "gui", "update", "gui"}));
}

TEST(EngineCalls, CallsOfADestroyedComponentAreDropped) {
    struct Case {
        const char* how;
        std::function<void(CallWorld&)> destroy;
    };
    const std::vector<Case> cases = {
        {"component, between frames", [](CallWorld& w) { w.engine().destroy(w.a()); }},
        {"object, between frames", [](CallWorld& w) { w.engine().destroy(w.a().gameObject()); }},
        {"object, in the frame the call is due",
         [](CallWorld& w) {
             Probe::hook = [&w](Probe& p, const std::string& what) {
                 if (p.label == "B" && what == "update" && w.engine().frameCount() == 2)
                     w.engine().destroy(*w.engine().find("A"));
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CallWorld w;
        w.a().invoke("Step1", 0.5);
        w.a().invoke("Hidden", 0.5);
        c.destroy(w);
        w.frames(3);
        Events seen = World::of("A");
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "step1"), 0) << c.how;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "hidden"), 0) << c.how;
        EXPECT_EQ(seen.back(), "destroy");
    }
}

// A call that schedules itself twice would double every frame: the frames stay
// short, the queue stays bounded and the overflow is said once.
TEST(EngineCalls, CallsThatMultiplyStayBoundedPerFrame) {
    CallWorld w;
    size_t runs = 0;
    Probe::hook = [&](Probe& p, const std::string& what) {
        if (what != "step1") return;
        ++runs;
        p.invoke("Step1", 0);
        p.invoke("Step1", 0);
    };
    w.a().invoke("Step1", 0);
    const int frames = 40;
    w.frames(frames);
    EXPECT_LE(runs, frames * engine::kMostCallsPerFrame);
    EXPECT_GE(runs, (frames - 12) * engine::kMostCallsPerFrame) << "the queue keeps running";
    const json log = w.take("log");
    ASSERT_EQ(log.size(), 1u) << log.dump();
    EXPECT_NE(log[0].get<std::string>().find("more than 1024 delayed calls"), std::string::npos) << log[0];
}

TEST(EngineRoutines, FirstStepRunsAtOnceThenOneStepAFrameUntilDone) {
    CallWorld w;
    std::vector<uint64_t> stepFrames;
    w.a().startRoutine([&] {
        stepFrames.push_back(w.engine().frameCount());
        return stepFrames.size() < 3;
    });
    EXPECT_EQ(stepFrames, (std::vector<uint64_t>{0}));
    w.frames(4);
    EXPECT_EQ(stepFrames, (std::vector<uint64_t>{0, 1, 2}));
}

TEST(EngineRoutines, ARoutineStartedInAFrameTakesItsSecondStepInTheNext) {
    CallWorld w;
    std::vector<std::string> steps;
    auto counting = [&](std::string name) {
        return [&steps, &w, name] {
            steps.push_back(name + "@" + std::to_string(w.engine().frameCount()));
            return steps.size() < 6;
        };
    };
    Probe::hook = [&](Probe& p, const std::string& what) {
        if (p.label == "A" && what == "update" && w.engine().frameCount() == 1) p.startRoutine(counting("u"));
    };
    // A routine step that starts another: the new one's first step is its only one this frame.
    w.a().startRoutine([&, started = false]() mutable {
        if (!std::exchange(started, true)) return true;
        w.a().startRoutine(counting("r"));
        return false;
    });
    w.frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"u@1", "r@1", "u@2", "r@2", "u@3", "r@3"}));
}

TEST(EngineRoutines, ARoutineLivesOnAcrossALoadWhenItsOwnerIsKept) {
    CallWorld w;
    w.scene("next", json::array({probed("C", "C")}));
    int kept = 0, dropped = 0;
    w.engine().keepAcrossLoads(w.a().gameObject());
    w.a().startRoutine([&] { return ++kept < 100; });
    w.probe("B")->startRoutine([&] { return ++dropped < 100; });
    w.frames(2);
    w.engine().requestLoad("next");
    w.frames();
    ASSERT_EQ(w.engine().sceneName(), "next");
    EXPECT_EQ(w.engine().find("B"), nullptr);
    w.frames(3);
    EXPECT_EQ(kept, 7);
    EXPECT_EQ(dropped, 4);
}

}  // namespace
