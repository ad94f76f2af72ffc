// The fade service through the real game types: the frame-by-frame timeline
// of one transition, long frames, overlapping transitions and a later copy.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/frontend/fade_manager.h"
#include "game/game.h"
#include "tests/support/engine_fixture.h"

namespace {

using enginetest::World;
using nlohmann::json;

json fadeObject(const std::string& name) { return {{"name", name}, {"components", {{{"type", "FadeManager"}}}}}; }

// What one frame showed.
struct Shown {
    float alpha;
    bool fading;
    float drawn;  // the overlay's opacity in the GUI pass; -1 when not drawn
    std::string scene;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Shown& s) {
        return os << "{" << s.alpha << ", " << s.fading << ", " << s.drawn << ", " << s.scene << "}";
    }
};

struct FadeWorld : World {
    explicit FadeWorld(double dt = 0.25, json next = json::array({{{"name", "Marker"}}})) : World(game::gameTypes()) {
        scene("start", json::array({fadeObject("FadeManager")}));
        scene("next", next);
        scene("other", json::array());
        load("start");
        engine().setDeltaTime(dt);
        fade = engine().findFirst<game::FadeManager>();
        // Calls asked for by ask() run in the next frame's input step, as a button's would.
        platform().onPoll = [this] {
            for (const auto& [sceneName, interval] : asked) fade->LoadLevel(sceneName, interval);
            asked.clear();
        };
    }
    void ask(const std::string& sceneName, float interval) { asked.push_back({sceneName, interval}); }

    Shown frame() {
        frames();
        const auto& gui = engine().guiCommands();
        EXPECT_LE(gui.size(), 1u);
        return {fade->alpha(), fade->fading(), gui.empty() ? -1 : gui.front().tint.a, engine().sceneName()};
    }
    std::vector<Shown> run(int n) {
        std::vector<Shown> out;
        for (int i = 0; i < n; ++i) out.push_back(frame());
        return out;
    }

    game::FadeManager* fade = nullptr;
    std::vector<std::pair<std::string, float>> asked;
};

TEST(FadeTimeline, OneSecondInQuarterSecondFramesTakesExactlyElevenSteps) {
    FadeWorld w;
    w.ask("next", 1);
    const std::vector<Shown> expected = {
        {0, true, 0, "start"},       {0.25f, true, 0.25f, "start"}, {0.5f, true, 0.5f, "start"},
        {0.75f, true, 0.75f, "start"}, {1, true, 1, "start"},       {1, true, 1, "next"},  // step 6 loads
        {0.75f, true, 0.75f, "next"}, {0.5f, true, 0.5f, "next"},   {0.25f, true, 0.25f, "next"},
        {0, true, 0, "next"},         {0, false, -1, "next"},       {0, false, -1, "next"},
    };
    EXPECT_EQ(w.run(12), expected);
    EXPECT_EQ(w.take("loads"), json::array({"next"}));
    EXPECT_EQ(w.take("fades"), json::array({{{"scene", "next"}, {"interval", 1}}}));
    EXPECT_NE(w.engine().find("FadeManager"), nullptr);  // kept across the load
}

TEST(FadeTimeline, LoadAndEndFallOnTheirStepsWhateverTheFrameLength) {
    struct Case {
        float interval;
        double dt;
        int loadStep, endStep;
    };
    // A frame longer than the interval shows opacity 0 once and loads in the next step;
    // an interval of 0 (the splash) loads in the second step and ends in the third.
    for (const Case& c : {Case{1, 0.25, 6, 11}, Case{1, 2, 2, 3}, Case{1, 0.3, 5, 9}, Case{0, 1.0 / 60, 2, 3},
                          Case{2, 0.5, 6, 11}}) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << ", dt " << c.dt);
        FadeWorld w(c.dt);
        w.ask("next", c.interval);
        int loadStep = 0, endStep = 0;
        for (int step = 1; step <= 20 && !endStep; ++step) {
            Shown s = w.frame();
            if (!loadStep && s.scene == "next") loadStep = step;
            if (!s.fading) endStep = step;
            if (c.interval > 0 && (step == 1 || step == loadStep)) {
                EXPECT_EQ(s.drawn, step == 1 ? 0 : 1) << "step " << step;
            }
        }
        EXPECT_EQ(loadStep, c.loadStep);
        EXPECT_EQ(endStep, c.endStep);
        EXPECT_EQ(w.take("loads").size(), 1u);
    }
}

TEST(FadeTimeline, TwoOverlappingTransitionsEachLoadTheirSceneAndTheFirstToEndHidesTheOverlay) {
    FadeWorld w;
    w.ask("next", 1);
    std::vector<Shown> shown = w.run(2);
    w.ask("other", 1);
    for (const Shown& s : w.run(11)) shown.push_back(s);
    // Frame n is shown[n - 1]; the second transition starts in frame 3.
    EXPECT_EQ(shown[5].scene, "next");
    EXPECT_EQ(shown[6].scene, "next");
    EXPECT_EQ(shown[7].scene, "other");
    EXPECT_TRUE(shown[9].fading);
    EXPECT_FALSE(shown[10].fading);  // the first ended in its step 11
    EXPECT_EQ(shown[10].drawn, -1);
    // The second still runs and writes the opacity, unseen, to its own end.
    EXPECT_EQ(shown[10].alpha, 0.25f);
    EXPECT_EQ(shown[11].alpha, 0);
    EXPECT_EQ(w.take("loads"), json::array({"next", "other"}));
}

TEST(FadeTimeline, ACopyInALaterSceneRemovesItselfAndTheFirstKeepsItsRoutine) {
    FadeWorld w(0.25, json::array({fadeObject("FadeCopy"), {{"name", "Marker"}}}));
    const uint64_t texture = w.fade->blackTexture.id;
    w.ask("next", 1);
    std::vector<Shown> shown = w.run(11);
    EXPECT_EQ(shown[5].scene, "next");
    EXPECT_EQ(shown[6].alpha, 0.75f);
    EXPECT_EQ(shown[9].drawn, 0);
    EXPECT_FALSE(shown[10].fading);

    engine::Engine& e = w.engine();
    EXPECT_EQ(e.findFirst<game::FadeManager>(), w.fade);
    EXPECT_EQ(w.fade->blackTexture.id, texture);
    ASSERT_NE(e.find("FadeCopy"), nullptr);  // only the component goes, not its object
    EXPECT_TRUE(e.find("FadeCopy")->components().empty());
    EXPECT_EQ(w.take("log"), json::array());
}

}  // namespace
