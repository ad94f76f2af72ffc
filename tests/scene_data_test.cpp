// Scene files: every fault stops the load with one line naming the file, the
// object and the field, and a failed load leaves the running scene as it was.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene_data.h"
#include "tests/support/engine_fixture.h"

namespace {

using enginetest::probed;
using enginetest::World;
using nlohmann::json;

json withFields(const std::string& name, json fields) {
    return {{"name", name}, {"components", {{{"type", "Probe"}, {"fields", fields}}}}};
}
json clicking(json onClick) { return {{"name", "A"}, {"size", {10, 10}}, {"button", {{"onClick", onClick}}}}; }
const json kPlain = {{"name", "B"}};

struct Fault {
    const char* what;
    std::string text;                          // bad.json
    std::map<std::string, std::string> more;  // other files beside it
    std::vector<std::string> named;           // the error line holds each of these
};

std::string sceneOf(json objects) { return json{{"scene", "bad"}, {"objects", objects}}.dump(); }
std::string sceneOf(json objects, json include) {
    return json{{"scene", "bad"}, {"objects", objects}, {"include", include}}.dump();
}

std::vector<Fault> faults() {
    const json probeA = withFields("A", json::object());
    return {
        {"unknown component type", sceneOf({{{"name", "A"}, {"components", {{{"type", "Nope"}}}}}}), {},
         {"object 'A'", "unknown component type 'Nope'"}},
        {"unknown field", sceneOf({withFields("A", {{"colour", 1}})}), {}, {"object 'A'", "unknown field 'colour'"}},
        {"unknown object key", sceneOf({{{"name", "A"}, {"colour", 1}}}), {}, {"object 'A'", "'colour'"}},
        {"unknown handler", sceneOf({probeA, clicking({"Probe.Nope"})}), {}, {"object 'A'", "button.onClick", "Probe.Nope"}},
        {"handler of an unknown type", sceneOf({clicking({"Ghost.Click"})}), {}, {"object 'A'", "button.onClick", "Ghost"}},
        {"private method bound to a button", sceneOf({probeA, clicking({"Probe.Hidden"})}), {},
         {"object 'A'", "button.onClick", "'Probe.Hidden' is not a public handler"}},
        {"argument to a handler that takes none", sceneOf({probeA, clicking({{{"call", "Probe.Click"}, {"arg", 1}}})}), {},
         {"object 'A'", "button.onClick", "takes no argument"}},
        {"handler that needs an argument given none", sceneOf({probeA, clicking({"Probe.Count"})}), {},
         {"object 'A'", "button.onClick", "'Probe.Count' needs an argument"}},
        {"fraction for a whole-number argument", sceneOf({probeA, clicking({{{"call", "Probe.Count"}, {"arg", 1.5}}})}),
         {}, {"object 'A'", "button.onClick", "whole-number argument"}},
        {"whole-number argument out of range", sceneOf({probeA, clicking({{{"call", "Probe.Count"}, {"arg", 1e30}}})}),
         {}, {"object 'A'", "button.onClick", "whole-number argument"}},
        {"binding to a missing target", sceneOf({clicking({{{"call", "Probe.Click"}, {"target", "Ghost"}}})}), {},
         {"object 'A'", "button.onClick target", "'Ghost'"}},
        {"binding to a target without the type", sceneOf({clicking({{{"call", "Probe.Click"}, {"target", "B"}}}), kPlain}),
         {}, {"object 'A'", "button.onClick target", "'B'", "Probe"}},
        {"missing reference", sceneOf({withFields("A", {{"other", "Ghost"}})}), {},
         {"object 'A'", "field 'other'", "'Ghost'"}},
        {"ambiguous reference", sceneOf({withFields("A", {{"other", "Twin"}}), {{"name", "Twin"}}, {{"name", "Twin"}}}), {},
         {"object 'A'", "field 'other'", "'Twin'", "2 objects"}},
        {"reference to an object without an image", sceneOf({withFields("A", {{"picture", "B"}}), kPlain}), {},
         {"object 'A'", "field 'picture'", "'B' has no image"}},
        {"list entry without an audio source", sceneOf({withFields("A", {{"sounds", {nullptr, "B"}}}), kPlain}), {},
         {"object 'A'", "field 'sounds'", "'B' has no audio source"}},
        {"wrong list length", sceneOf({withFields("A", {{"three", {1, 2}}})}), {},
         {"object 'A'", "field 'three'", "3 entries, found 2"}},
        {"text for a whole number", sceneOf({withFields("A", {{"number", "seven"}})}), {}, {"object 'A'", "field 'number'"}},
        {"fraction for a whole number", sceneOf({withFields("A", {{"number", 2.5}})}), {}, {"object 'A'", "field 'number'"}},
        {"whole number out of range", sceneOf({withFields("A", {{"number", 4294967296}})}), {},
         {"object 'A'", "field 'number'"}},
        {"number out of range", sceneOf({withFields("A", {{"ratio", 1e300}})}), {}, {"object 'A'", "field 'ratio'"}},
        {"number for a text", sceneOf({withFields("A", {{"label", 5}})}), {}, {"object 'A'", "field 'label'"}},
        {"wrong list entry", sceneOf({withFields("A", {{"three", {1, "x", 3}}})}), {}, {"object 'A'", "field 'three'"}},
        {"name for a reference list", sceneOf({withFields("A", {{"sounds", "B"}})}), {}, {"object 'A'", "field 'sounds'"}},
        {"position not a pair", sceneOf({{{"name", "A"}, {"pos", {1}}}}), {}, {"object 'A'", "pos"}},
        {"position out of range", sceneOf({{{"name", "A"}, {"pos", {1e300, 0}}}}), {}, {"object 'A'", "pos"}},
        {"layer out of range", sceneOf({{{"name", "A"}, {"layer", 4294967296}}}), {}, {"object 'A'", "layer"}},
        {"active not a switch", sceneOf({{{"name", "A"}, {"active", 1}}}), {}, {"object 'A'", "active"}},
        {"fault in a child names the child",
         sceneOf({{{"name", "Top"}, {"children", {{{"name", "Kid"}, {"image", {{"drawn", "yes"}}}}}}}}), {},
         {"object 'Kid'", "image.drawn"}},
        {"include leaving the folder", sceneOf(json::array(), {"../x.json"}), {}, {"include", "'../x.json'"}},
        {"include by absolute path", sceneOf(json::array(), {"/etc/hosts"}), {}, {"include", "'/etc/hosts'"}},
        {"include that is not there", sceneOf(json::array(), {"gone.fragment.json"}), {},
         {"gone.fragment.json", "cannot be read"}},
        {"fault inside a fragment names the fragment", sceneOf(json::array(), {"f.fragment.json"}),
         {{"f.fragment.json", json{{"objects", {withFields("Deep", {{"number", "x"}})}}}.dump()}},
         {"f.fragment.json", "object 'Deep'", "field 'number'"}},
        {"fragment naming a scene", sceneOf(json::array(), {"f.fragment.json"}),
         {{"f.fragment.json", json{{"scene", "other"}}.dump()}}, {"f.fragment.json", "must not name a scene"}},
        {"invalid JSON", R"({"scene": "bad", "objects": [)", {}, {"not valid JSON"}},
        {"no scene name", json{{"objects", json::array()}}.dump(), {}, {"\"scene\""}},
    };
}

TEST(SceneData, EveryFaultIsOneLineNamingTheFileTheObjectAndTheField) {
    for (const Fault& f : faults()) {
        SCOPED_TRACE(f.what);
        World w;
        w.file("bad.json", f.text);
        for (const auto& [name, text] : f.more) w.file(name, text);
        engine::SceneReadResult r = engine::readScene(
            "scenes/bad.json", enginetest::probeTypes(),
            [&](const std::string& asset) { return w.platform().readAsset(asset); });
        EXPECT_FALSE(r.scene.has_value());
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
        // The file at fault: the scene itself, or the fragment that holds the fault.
        const std::string file = f.more.empty() ? "bad.json" : f.more.begin()->first;
        EXPECT_NE(r.error.find(file), std::string::npos) << r.error;
        for (const auto& part : f.named) EXPECT_NE(r.error.find(part), std::string::npos) << r.error;
    }
}

TEST(SceneData, ASceneSpreadOverFragmentsResolvesReferencesAcrossThem) {
    World w;
    w.file("s.json", json{{"scene", "s"},
                          {"include", {"f.fragment.json"}},
                          {"objects", {withFields("A", {{"other", "B"}, {"picture", "Pic"}, {"three", {1, 2, 3}}})}}}
                         .dump());
    w.file("f.fragment.json", json{{"objects", {kPlain, {{"name", "Pic"}, {"image", json::object()}}}}}.dump());
    w.load("s");
    auto* a = w.probe("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->other, w.engine().find("B"));
    EXPECT_EQ(a->picture, w.engine().find("Pic"));
    EXPECT_EQ(a->three, (std::vector<int>{1, 2, 3}));
}

TEST(SceneData, AFailedLoadKeepsTheRunningSceneIntact) {
    World w;
    w.scene("good", json::array({probed("A", "A")}));
    w.scene("broken", json::array({probed("X", "X"), withFields("Y", {{"other", "Ghost"}})}));
    w.file("garbled.json", "{");
    w.load("good");
    engine::Engine& e = w.engine();
    w.frames();
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"broken", "broken.json"}, {"garbled", "garbled.json"}, {"missing", "missing.json"},
        {"../good", "'../good'"},  {"", "''"},
    };
    for (const auto& [name, named] : bad) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(e.loadSceneNow(name));
        json log = w.take("log");
        ASSERT_EQ(log.size(), 1u) << log.dump();
        EXPECT_NE(log[0].get<std::string>().find(named), std::string::npos) << log.dump();
    }
    e.requestLoad("broken");
    w.frames();
    EXPECT_EQ(w.take("log").size(), 1u);
    EXPECT_EQ(e.sceneName(), "good");
    ASSERT_NE(e.find("A"), nullptr);
    EXPECT_EQ(e.find("X"), nullptr);
    w.frames();
    const std::vector<std::string> threeFrames = {"awake", "start", "update", "gui", "update", "gui", "update", "gui"};
    EXPECT_EQ(World::of("A"), threeFrames);
    EXPECT_TRUE(World::of("X").empty());
}

}  // namespace
