// The soak's rules over the real room: each kind of broken state is caught,
// and the states the game really passes through are not.
#include <gtest/gtest.h>

#include <vector>

#include "app/game_loop.h"
#include "game/state/flag_stores.h"
#include "platform/headless/headless_platform.h"
#include "tools/soak/invariants.h"

namespace {

class SoakInvariants : public ::testing::Test {
protected:
    void SetUp() override {
        rules = {};
        run = app::createGame(platform, engine::makeMemoryPreferences());
        e().trace().enabled = true;
        ASSERT_TRUE(app::bootServices(e()));
        ASSERT_TRUE(e().loadSceneNow("room1"));
        app::frame(e(), 1.0 / 60);
    }
    engine::Engine& e() { return *run->engine; }
    engine::GameObject& object(const char* name) { return *e().find(name); }
    platform::HeadlessPlatform platform{{ONEROOM_ASSET_ROOT, true}};
    std::unique_ptr<app::GameRun> run;
    soak::Invariants rules;
};

TEST_F(SoakInvariants, EachBrokenRuleIsNamedAndPlainStatesPass) {
    EXPECT_EQ(rules.check(e()), "");
    // What is set before the check: selection flags, or a strip put at x, y.
    struct Case {
        const char* what;
        std::vector<int> flags;
        const char* strip;
        float x, y;
        std::string fault;  // the start of the line; empty: the state is allowed
    } cases[] = {
        {"two items selected", {11, 14}, nullptr, 0, 0, "more than one item selected: F11, F14"},
        {"one item selected", {13}, nullptr, 0, 0, ""},
        {"view strip between views", {}, "PanelRooms", -1250, 0, "view strip between views"},
        {"view strip past the last view", {}, "PanelRooms", -200 * 2500, 0, "view strip between views"},
        {"view strip at the last view", {}, "PanelRooms", -199 * 2500, 0, ""},
        {"close-up strip off its line", {}, "PanelItems", 2500, 10, "close-up strip between close-ups"},
        {"close-up strip between close-ups", {}, "PanelItems", 3750, 0, "close-up strip between close-ups"},
        {"close-up strip parked", {}, "PanelItems", -2500, 0, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        for (int n : c.flags) game::setFlag(e(), n, true);
        if (c.strip) e().find(c.strip)->setLocalPosition({c.x, c.y, 0});
        const std::string got = rules.check(e());
        if (c.fault.empty())
            EXPECT_EQ(got, "") << c.what;
        else
            EXPECT_EQ(got.substr(0, c.fault.size()), c.fault) << c.what << ": " << got;
    }
    SetUp();
    e().logError("Moves is nothing");
    EXPECT_EQ(rules.check(e()), "error line: Moves is nothing");
}

TEST_F(SoakInvariants, ASlotOutOfStepWithItsItemFailsOnlyWhenItLastsPastTheNextFrame) {
    game::setFlag(e(), 1, true);  // held, so slot 1 should show; a delayed call may set it after the bar's update
    EXPECT_EQ(rules.check(e()), "");
    app::frame(e(), 1.0 / 60);
    EXPECT_EQ(rules.check(e()), "") << "the bar caught up in its next update";
    object("Item1").setActive(false);
    EXPECT_EQ(rules.check(e()), "");
    EXPECT_EQ(rules.check(e()), "slot Item1 hidden while item 1 is in hand");
    game::setFlag(e(), 21, true);  // used up: the hidden slot is right again
    EXPECT_EQ(rules.check(e()), "");
}

}  // namespace
