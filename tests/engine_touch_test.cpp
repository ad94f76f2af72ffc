// Touches: which control a finger reaches, in draw order, through pictures
// and past covers, hidden images and inactive objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace {

using enginetest::Probe;
using enginetest::probed;
using enginetest::World;
using nlohmann::json;

constexpr float kCx = 540, kCy = 960;  // the canvas centre, where roots at (0, 0) sit

// A square button of side size whose click is noted as "<label>.click".
json button(const std::string& name, const std::string& label, float x, float size, json extra = json::object()) {
    json o = probed(name, label, {{"pos", {x, 0}}, {"size", {size, size}}, {"button", {{"onClick", {"Probe.Click"}}}}});
    o.update(extra);
    return o;
}

json cover(json image) { return {{"name", "Cover"}, {"size", {1080, 1920}}, {"image", image}}; }

std::string clicked() {
    std::string out;
    for (const auto& e : enginetest::events()) {
        if (e.size() <= 6 || !e.ends_with(".click")) continue;
        if (!out.empty()) out += ',';
        out += e.substr(0, e.size() - 6);
    }
    return out;
}

TEST(EngineTouch, TheTopmostControlUnderTheFingerTakesTheTouch) {
    struct Case {
        const char* what;
        json objects;
        float dx;  // from the canvas centre
        const char* clicked;
    };
    const json pair = json::array({button("Under", "U", 0, 200), button("Over", "O", 50, 200)});
    const json framed = json::array({button("Frame", "F", 0, 400, {{"children", {button("Knob", "K", 0, 100)}}})});
    const json pictured = json::array(
        {button("Btn", "B", 0, 100, {{"children", {{{"name", "Pic"}, {"size", {300, 300}}, {"image", json::object()}}}}})});
    auto under = [](json top) { return json::array({button("Under", "U", 0, 200), top}); };
    const std::vector<Case> cases = {
        {"a later root lies on top", pair, 60, "O"},
        {"beside the top one the lower one takes it", pair, -80, "U"},
        {"a child lies over its parent", framed, 0, "K"},
        {"the parent takes touches beside its child", framed, 150, "F"},
        {"a touch on a picture bubbles to the button above it", pictured, 120, "B"},
        {"a cover image blocks the button below", under(cover(json::object())), 0, ""},
        {"a cover that takes no touches lets it through", under(cover({{"raycast", false}})), 0, "U"},
        {"a hidden cover lets it through", under(cover({{"drawn", false}})), 0, "U"},
        {"a button whose picture is hidden takes no touch",
         under(button("Over", "O", 0, 200, {{"image", {{"drawn", false}}}})), 0, "U"},
        {"an inactive button is ignored", under(button("Over", "O", 0, 200, {{"active", false}})), 0, "U"},
        {"so is one in an inactive group",
         under({{"name", "Group"}, {"active", false}, {"children", {button("Over", "O", 0, 200)}}}), 0, "U"},
        {"a button that is not interactable still covers",
         under(button("Over", "O", 0, 200, {{"button", {{"interactable", false}}}})), 0, ""},
        {"outside every control nothing happens", pair, 400, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.scene("s", c.objects);
        w.load("s");
        w.tap(kCx + c.dx, kCy);
        EXPECT_EQ(clicked(), c.clicked);
        EXPECT_TRUE(w.take("log").empty());
    }
}

TEST(EngineTouch, LiftingTheFingerOffTheButtonCancelsTheClick) {
    World w;
    w.scene("s", json::array({button("Btn", "B", 0, 100)}));
    w.load("s");
    engine::Engine& e = w.engine();
    e.queuePointer({engine::PointerEvent::Kind::Down, {kCx, kCy}});
    w.frames();
    EXPECT_TRUE(e.find("Btn")->button->pressed);
    e.queuePointer({engine::PointerEvent::Kind::Up, {kCx + 300, kCy}});
    w.frames();
    EXPECT_EQ(clicked(), "");
    EXPECT_FALSE(e.find("Btn")->button->pressed);
}

TEST(EngineTouch, AHandlerMayDestroyItsOwnButton) {
    World w;
    w.scene("s", json::array({button("Under", "U", 0, 200), button("Btn", "B", 0, 100)}));
    w.load("s");
    engine::Engine& e = w.engine();
    Probe::hook = [&](Probe& p, const std::string& what) {
        if (p.label == "B" && what == "click") e.destroy(p.gameObject());
    };
    w.tap(kCx, kCy);
    EXPECT_EQ(clicked(), "B");
    EXPECT_EQ(e.find("Btn"), nullptr);
    EXPECT_EQ(World::of("B").back(), "destroy");
    EXPECT_TRUE(w.take("log").empty());
    // The next touch at the same place reaches what lay below.
    w.tap(kCx, kCy);
    EXPECT_EQ(clicked(), "B,U");
}

}  // namespace
