// Reading a room's rules: every fault is one line naming the file and the row
// (or both places of a name given twice), and a scene whose rules are at fault
// does not load, leaving the scene before it as it was.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/scene_data.h"
#include "game/game.h"
#include "game/room/room_rules.h"
#include "tests/support/engine_fixture.h"

namespace {

engine::AssetReader reader(enginetest::World& world) {
    return [&world](const std::string& asset) { return world.platform().readAsset(asset); };
}

using nlohmann::json;

// Three views, one item, one close-up: small enough to break one piece at a time.
json smallRules() {
    return json::parse(R"({
      "views": 3, "items": 1, "closeups": ["ITEM1_1"],
      "types": [
        {"type": "Moves", "objects": ["Waku1"], "stages": "every", "handlers": [
          {"name": "Idou01zarn", "rows": [{"if": ["F1", "!F2"], "do": ["view 2", "sound 3", "hide Waku1"]},
                                          {"do": ["closeup ITEM1_1", "run Step"]}]},
          {"name": "Step", "private": true, "rows": [{"do": ["set 5"]}]}]},
        {"type": "Zarnbox1Answer", "dials": 2, "values": 3, "handlers": [
          {"name": "AnswerButton", "rows": [{"if": ["dials"], "do": ["later Open 1.5"]}, {"do": ["sound 5"]}]},
          {"name": "Open", "private": true, "rows": [{"do": ["view 3"]}]}]}
      ],
      "neighbours": {"view 1": {"views": [2], "closeups": ["ITEM1_1"]}}
    })");
}

struct BadRules {
    std::function<void(json&)> breakIt;
    std::string line;  // the whole fault line
};

// "Fan0, Fan1, …, Fan39": a round of forty handlers, as a fault names it.
std::string fanRound() {
    std::string out;
    for (int k = 0; k < 40; ++k) out += (k ? ", Fan" : "Fan") + std::to_string(k);
    return out;
}

json& moves(json& r) { return r["types"][0]; }
json& firstRow(json& r) { return moves(r)["handlers"][0]["rows"][0]; }

TEST(RoomRules, TheSmallRulesRead) {
    const game::RulesRead r = game::parseRoomRules(smallRules(), "small.rules.json", game::gameTypes());
    ASSERT_TRUE(r.rules) << r.error;
    const game::TypeRules* t = r.rules->find("Moves");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->methods.count("STAGE003"), 1u);
    EXPECT_EQ(t->methods.count("STAGE004"), 0u) << "the room has three views";
    EXPECT_FALSE(t->methods.at("Step").isPublic);
    EXPECT_EQ(r.rules->find("Zarnbox1Answer")->methods.count("PushBotton2"), 1u);
    EXPECT_EQ(r.rules->viewNeighbours[0].views, std::vector<int>{2});

    // A call that schedules itself once, a blink, runs as long as it likes.
    json blink = smallRules();
    blink["types"][1]["handlers"][1]["rows"][0]["do"] = {"view 3", "later Open 0.5"};
    EXPECT_TRUE(game::parseRoomRules(blink, "small.rules.json", game::gameTypes()).rules);
}

TEST(RoomRules, AFaultIsOneLineNamingTheFileAndTheRow) {
    const BadRules cases[] = {
        {[](json& r) { firstRow(r)["do"][0] = "veiw 2"; },
         "small.rules.json: Moves.Idou01zarn row 1: unknown effect 'veiw 2'"},
        {[](json& r) { firstRow(r)["do"][0] = "view 4"; },
         "small.rules.json: Moves.Idou01zarn row 1: 'view 4': '4' is no number from 1 to 3"},
        {[](json& r) { firstRow(r)["do"][0] = "view"; },
         "small.rules.json: Moves.Idou01zarn row 1: effect 'view' takes 1 argument(s)"},
        {[](json& r) { firstRow(r)["do"][0] = "set 256"; },
         "small.rules.json: Moves.Idou01zarn row 1: 'set 256': '256' is no number from 0 to 255"},
        {[](json& r) { firstRow(r)["do"][2] = "hide Waku2"; },
         "small.rules.json: Moves.Idou01zarn row 1: 'hide Waku2': Waku2 is not among the objects of Moves"},
        {[](json& r) { moves(r)["handlers"][0]["rows"][1]["do"][0] = "closeup ITEM2_1"; },
         "small.rules.json: Moves.Idou01zarn row 2: 'closeup ITEM2_1': no close-up ITEM2_1 in the close-up list"},
        {[](json& r) { moves(r)["handlers"][0]["rows"][1]["do"][1] = "run Stop"; },
         "small.rules.json: Moves.Idou01zarn row 2: no handler Stop among Moves's rules"},
        {[](json& r) { r["types"][1]["handlers"][0]["rows"][0]["do"][0] = "later AnswerButton 1"; },
         "small.rules.json: Zarnbox1Answer.AnswerButton row 1: AnswerButton runs later, so it must be private"},
        {[](json& r) { firstRow(r)["if"][0] = "G1"; },
         "small.rules.json: Moves.Idou01zarn row 1: unknown condition 'G1' (expected F12, !F12 or dials)"},
        {[](json& r) { firstRow(r)["if"][0] = "dials"; },
         "small.rules.json: Moves.Idou01zarn row 1: \"dials\": Moves has no dials"},
        {[](json& r) { firstRow(r)["if"][0] = ""; },
         "small.rules.json: Moves.Idou01zarn row 1: unknown condition '' (expected F12, !F12 or dials)"},
        {[](json& r) { firstRow(r)["if"][0] = "F"; },
         "small.rules.json: Moves.Idou01zarn row 1: unknown condition 'F' (expected F12, !F12 or dials)"},
        // A handler that runs itself, or two that run each other, would never return.
        {[](json& r) { moves(r)["handlers"][1]["rows"][0]["do"][0] = "run Step"; },
         "small.rules.json: Moves.Step row 1: 'run Step' closes a cycle: Step -> Step"},
        {[](json& r) { moves(r)["handlers"][1]["rows"][0]["do"][0] = "run Idou01zarn"; },
         "small.rules.json: Moves.Step row 1: 'run Idou01zarn' closes a cycle: Idou01zarn -> Step -> Idou01zarn"},
        // Calls that schedule more of themselves than they are double every round.
        {[](json& r) { r["types"][1]["handlers"][1]["rows"][0]["do"] = {"later Open 0", "later Open 0"}; },
         "small.rules.json: Zarnbox1Answer.Open row 1: delayed calls without bound: the row schedules 2 or more calls of "
         "Open, which schedule it again"},
        {[](json& r) {
             json& h = r["types"][1]["handlers"];
             h[1]["rows"][0]["do"] = {"later Close 1", "run Twice"};
             h.push_back({{"name", "Close"}, {"private", true}, {"rows", {{{"do", {"later Open 1"}}}}}});
             h.push_back({{"name", "Twice"}, {"private", true}, {"rows", {{{"if", {"F3"}}, {"do", {"sound 1"}}},
                                                                          {{"do", {"later Open 2"}}}}}});
         },
         "small.rules.json: Zarnbox1Answer.Open row 1: delayed calls without bound: the row schedules 2 or more calls of "
         "Open, Close, Twice, which schedule it again"},
        // Forty handlers each running the next twice, the last scheduling the first: 2^40 calls a round.
        {[](json& r) {
             json& h = r["types"][1]["handlers"];
             for (int k = 0; k < 40; ++k)
                 h.push_back({{"name", "Fan" + std::to_string(k)},
                              {"private", true},
                              {"rows", {{{"do", {k < 39 ? "run Fan" + std::to_string(k + 1) : "later Fan0 1",
                                                 k < 39 ? "run Fan" + std::to_string(k + 1) : "sound 1"}}}}}});
         },
         "small.rules.json: Zarnbox1Answer.Fan0 row 1: delayed calls without bound: the row schedules 2 or more calls "
         "of " + fanRound() + ", which schedule it again"},
        // A blink that starts a second blink each time it shows: one more every round.
        {[](json& r) {
             json& h = r["types"][1]["handlers"];
             h[1]["rows"][0]["do"] = {"later Open 1", "later Flash 1"};
             h.push_back({{"name", "Flash"}, {"private", true}, {"rows", {{{"do", {"sound 2", "later Flash 1"}}}}}});
         },
         "small.rules.json: Zarnbox1Answer.Open row 1: delayed calls without bound: each round of Open starts another "
         "of Flash"},
        {[](json& r) { firstRow(r)["do"] = json::array(); },
         "small.rules.json: Moves.Idou01zarn row 1: a row must do something"},
        {[](json& r) { firstRow(r)["then"] = 1; }, "small.rules.json: Moves.Idou01zarn row 1: unknown key \"then\""},
        {[](json& r) { moves(r)["handlers"][0]["moment"] = true; },
         "small.rules.json: Moves:Idou01zarn: the only moment a rule may run at is \"start\""},
        {[](json& r) { moves(r)["type"] = "Mvoes"; }, "small.rules.json: types[0] (Mvoes): unknown component type 'Mvoes'"},
        {[](json& r) { moves(r)["type"] = "FlagManager"; },
         "small.rules.json: types[0] (FlagManager): FlagManager takes no rules"},
        {[](json& r) { r["types"][1]["type"] = "Moves"; },
         "small.rules.json: types[1] (Moves): Moves is given twice: types[0] and types[1]"},
        {[](json& r) { r["views"] = 0; }, "small.rules.json: views: expected a whole number from 1 to 100000"},
        {[](json& r) { moves(r)["handlers"][1]["private"] = "yes"; },
         "small.rules.json: Moves.Step: \"private\": expected true or false"},
        {[](json& r) { r["types"][0] = 7; }, "small.rules.json: types[0]: expected an object"},
        {[](json& r) { r["neighbours"]["view 9"] = json::object(); },
         "small.rules.json: neighbours \"view 9\": view: '9' is no number from 1 to 3"},
        // A name given twice names both places.
        {[](json& r) { moves(r)["handlers"][1]["name"] = "Idou01zarn"; },
         "small.rules.json: Moves handlers[1]: Moves.Idou01zarn is given twice: handlers[0] and handlers[1]"},
        {[](json& r) { moves(r)["handlers"][0]["name"] = "STAGE002"; },
         "small.rules.json: Moves.STAGE002: Moves.STAGE002 is given twice: by small.rules.json \"stages\" and by "
         "small.rules.json handlers[0]"},
        {[](json& r) { moves(r)["handlers"][0]["name"] = "Save"; },
         "small.rules.json: Moves.Save: Moves.Save is given by small.rules.json handlers[0] and registered at "
         "game/room/register.cpp:13"},
        {[](json& r) { moves(r)["objects"][0] = "PanelRooms"; },
         "small.rules.json: types[0] (Moves): field 'PanelRooms' is registered by the code already"},
    };
    for (const BadRules& c : cases) {
        json rules = smallRules();
        c.breakIt(rules);
        const game::RulesRead r = game::parseRoomRules(rules, "small.rules.json", game::gameTypes());
        EXPECT_FALSE(r.rules);
        EXPECT_EQ(r.error, c.line);
    }
}

// Any value of any kind in any place: a fault line or rules, never a throw.
TEST(RoomRules, AnyValueAnywhereGivesAFaultLineOrRules) {
    const json flat = smallRules().flatten();
    std::vector<std::string> places;
    for (const auto& [pointer, _] : flat.items()) {
        // Every leaf and every object or list above it.
        for (std::string p = pointer; !p.empty(); p = p.substr(0, p.rfind('/'))) places.push_back(p);
    }
    const json oddities[] = {nullptr, 7, -1, 1e12, "x", "view", json::array(), json::object(), true};
    for (const auto& place : places)
        for (const json& odd : oddities) {
            json rules = smallRules();
            rules[json::json_pointer(place)] = odd;
            game::RulesRead r;
            EXPECT_NO_THROW(r = game::parseRoomRules(rules, "small.rules.json", game::gameTypes())) << place;
            EXPECT_TRUE(r.rules || r.error.rfind("small.rules.json: ", 0) == 0) << place << ": " << r.error;
        }
}

// The rules' scene: a strip of three views and the two rule components.
json smallScene(const std::string& binding) {
    return json::array({
        {{"name", "PanelRooms"}, {"button", {{"onClick", {binding}}}}},
        {{"name", "Waku1"}},
        {{"name", "Controller"},
         {"components",
          {{{"type", "Moves"}, {"fields", {{"PanelRooms", "PanelRooms"}, {"Waku1", "Waku1"}}}},
           {{"type", "Zarnbox1Answer"}, {"fields", {{"PanelRooms", "PanelRooms"}}}}}}},
    });
}

TEST(RoomRules, ASceneLoadsWithItsRulesAndFailsWithTheirFaultKeepingTheSceneBefore) {
    enginetest::World world(game::gameTypes());
    world.scene("small", smallScene("Moves.Idou01zarn"));
    world.file("small.rules.json", smallRules().dump());
    ASSERT_TRUE(world.engine().loadSceneNow("small"));

    json broken = smallRules();
    firstRow(broken)["do"][0] = "veiw 2";
    world.scene("broken", smallScene("Moves.Idou01zarn"));
    world.file("broken.rules.json", broken.dump());
    world.take("log");
    EXPECT_FALSE(world.engine().loadSceneNow("broken"));
    const json log = world.take("log");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].get<std::string>().find("broken.rules.json: Moves.Idou01zarn row 1: unknown effect 'veiw 2'"),
              std::string::npos)
        << log[0];

    world.file("broken.rules.json", "{\"views\": 3,");
    EXPECT_FALSE(world.engine().loadSceneNow("broken"));
    const json unreadable = world.take("log");
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_NE(unreadable[0].get<std::string>().find("broken.rules.json: not valid JSON"), std::string::npos)
        << unreadable[0];

    // The scene before plays on with its own rules.
    const engine::Result<void> called = world.engine().callHandler({"Moves", "STAGE003", std::nullopt, ""}, nullptr, std::nullopt);
    EXPECT_TRUE(called) << called.error();
    EXPECT_EQ(world.engine().find("PanelRooms")->localPosition, (engine::Vec3{-5000, 0, 0}));
}

TEST(RoomRules, ABindingTheRulesDoNotGiveIsALoadFaultNamingTheObject) {
    enginetest::World world(game::gameTypes());
    world.scene("small", smallScene("Moves.Idou02zarn"));
    world.file("small.rules.json", smallRules().dump());
    const engine::Result<engine::SceneDesc> r = engine::readScene("scenes/small.json", game::gameTypes(), reader(world), world.engine().run());
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find("object 'PanelRooms': button.onClick: unknown handler 'Moves.Idou02zarn'"),
              std::string::npos)
        << r.error();

    // Without a rules file beside it, the scene's rule handlers do not exist at all.
    world.scene("bare", smallScene("Moves.STAGE001"));
    EXPECT_FALSE(engine::readScene("scenes/bare.json", game::gameTypes(), reader(world), world.engine().run()).ok());
}

struct Probe : engine::Component {
    void Tap() {}
};

TEST(TypeRegistry, ANameRegisteredTwiceIsAFaultNamingBothPlaces) {
    engine::TypeRegistry types;
    const int first = __LINE__ + 1;
    auto probe = types.add<Probe>("Probe");
    probe.handler("Tap", &Probe::Tap);
    probe.handler("Tap", &Probe::Tap);
    types.add<Probe>("Probe");
    const std::string here = "tests/room_rules_test.cpp:";
    ASSERT_EQ(types.faults().size(), 2u);
    EXPECT_EQ(types.faults()[0], "Probe.Tap is registered twice: at " + here + std::to_string(first + 1) + " and at " +
                                     here + std::to_string(first + 2));
    EXPECT_EQ(types.faults()[1], "component type Probe is registered twice: at " + here + std::to_string(first) +
                                     " and at " + here + std::to_string(first + 3));

    // Every scene read then fails on the first fault: no scene plays with a doubtful registry.
    enginetest::World world(types);
    world.scene("any", json::array());
    const engine::Result<engine::SceneDesc> r = engine::readScene("scenes/any.json", types, reader(world), world.engine().run());
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error().find(types.faults()[0]), std::string::npos) << r.error();
}

TEST(TypeRegistry, TheGamesRegistryHasNoFaults) { EXPECT_EQ(game::gameTypes().faults(), std::vector<std::string>{}); }

}  // namespace
