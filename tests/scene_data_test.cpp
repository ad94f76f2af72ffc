// Scene files: every fault stops the load with one line naming the file, the
// object and the field, and a failed load leaves the running scene as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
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

// A scene whose objects each hold the next as their child, depth deep.
std::string nestedObjects(int depth) {
    std::string text = R"({"scene": "bad", "objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"name": "N)" + std::to_string(i) + R"(", "children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

std::vector<Fault> faults() {
    const json probeA = withFields("P", json::object());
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
        // Names find objects for references, tap and watch: a second one would be found by order alone.
        {"two objects of one name", sceneOf({withFields("A", {{"other", "Twin"}}), {{"name", "Twin"}}, {{"name", "Twin"}}}),
         {}, {"object 'Twin'", "2 objects"}},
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
        {"a number too large for any type", R"({"scene": "bad", "objects": [{"name": "A", "pos": [1e400, 0]}]})", {},
         {"not valid JSON", "number overflow"}},
        {"objects nested thousands deep", nestedObjects(5000), {}, {"nested deeper than 64 levels"}},
        {"a field value nested thousands deep",
         R"({"scene": "bad", "objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"three": )" +
             std::string(5000, '[') + std::string(5000, ']') + "}}]}]}",
         {}, {"nested deeper than 64 levels at /objects/0/components/0/fields/three"}},
        {"a byte that is not UTF-8", "{\"scene\": \"bad\", \"objects\": [{\"name\": \"S\xff\"}]}", {},
         {"ill-formed UTF-8", "\\xff"}},
        {"a top level that is not an object", "[1, 2]", {}, {"expected an object"}},
        {"a scene named unlike its file", json{{"scene", "other"}, {"objects", json::array()}}.dump(), {},
         {"'other' differs from the file's name 'bad'"}},
        {"a key given twice", R"({"scene": "bad", "objects": [{"name": "A", "active": false, "active": true}]})", {},
         {"key 'active' is given twice", "/objects/0/active"}},
        {"a fragment included twice", sceneOf(json::array(), {"f.fragment.json", "f.fragment.json"}),
         {{"f.fragment.json", json{{"objects", json::array()}}.dump()}}, {"'f.fragment.json' is read already"}},
        {"a fragment that includes itself", sceneOf(json::array(), {"f.fragment.json"}),
         {{"f.fragment.json", json{{"include", {"f.fragment.json"}}}.dump()}}, {"'f.fragment.json' is read already"}},
        {"no scene name", json{{"objects", json::array()}}.dump(), {}, {"\"scene\""}},
    };
}

TEST(SceneData, EveryFaultIsOneLineNamingTheFileTheObjectAndTheField) {
    for (const Fault& f : faults()) {
        SCOPED_TRACE(f.what);
        World w;
        w.file("bad.json", f.text);
        for (const auto& [name, text] : f.more) w.file(name, text);
        const engine::Result<engine::SceneDesc> r = engine::readScene(
            "scenes/bad.json", enginetest::probeTypes(),
            [&](const std::string& asset) { return w.platform().readAsset(asset); }, w.engine().run());
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error().find('\n'), std::string::npos) << r.error();
        EXPECT_NO_THROW((void)json(r.error()).dump()) << "not UTF-8: " << json(r.error()).dump(-1, ' ', true, json::error_handler_t::replace);
        // The file at fault: the scene itself, or the fragment that holds the fault.
        const std::string file = f.more.empty() ? "bad.json" : f.more.begin()->first;
        EXPECT_NE(r.error().find(file), std::string::npos) << r.error();
        for (const auto& part : f.named) EXPECT_NE(r.error().find(part), std::string::npos) << r.error();
    }
}

// Seven levels of ten includes each would be ten million reads: repeats stop it at once.
TEST(SceneData, IncludesAreReadOnceEachAndBoundedInNumber) {
    std::map<std::string, std::string> files;
    auto fan = [](const std::string& prefix, int n) {
        json list = json::array();
        for (int k = 0; k < n; ++k) list.push_back(prefix + std::to_string(k) + ".fragment.json");
        return list;
    };
    files["scenes/fan.json"] = json{{"scene", "fan"}, {"include", fan("l1_", 10)}}.dump();
    for (int level = 1; level <= 7; ++level)
        for (int k = 0; k < 10; ++k)
            files["scenes/l" + std::to_string(level) + "_" + std::to_string(k) + ".fragment.json"] =
                json{{"include", level < 7 ? fan("l" + std::to_string(level + 1) + "_", 10) : json::array()}}.dump();
    files["scenes/wide.json"] = json{{"scene", "wide"}, {"include", fan("w", 70)}}.dump();
    for (int k = 0; k < 70; ++k) files["scenes/w" + std::to_string(k) + ".fragment.json"] = "{}";

    const struct {
        const char* scene;
        const char* said;
    } cases[] = {{"scenes/fan.json", "is read already"}, {"scenes/wide.json", "more than 64 files make up the scene"}};
    engine::RunContext run;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        int reads = 0;
        const engine::Result<engine::SceneDesc> r = engine::readScene(c.scene, enginetest::probeTypes(), [&](const std::string& asset) {
            ++reads;
            auto it = files.find(asset);
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        }, run);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error().find(c.said), std::string::npos) << r.error();
        EXPECT_LT(reads, 200);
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
    w.file("unreadable.json", "{\"scene\": \"unreadable\", \"objects\": [{\"name\": \"\x1b\xfe\"}]}");
    std::filesystem::create_directories(w.path("folder.json"));
    std::filesystem::create_directories(w.path("dir.fragment.json"));
    w.file("holder.json", json{{"scene", "holder"}, {"include", {"dir.fragment.json"}}}.dump());
    w.load("good");
    engine::Engine& e = w.engine();
    w.frames();
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"broken", "broken.json"}, {"garbled", "garbled.json"}, {"missing", "missing.json"},
        {"../good", "'../good'"},  {"", "''"},
        {"folder", "folder.json: cannot be read"}, {"holder", "'dir.fragment.json' cannot be read"},
        {"unreadable", "unreadable.json: not valid JSON"},
    };
    for (const auto& [name, named] : bad) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(e.loadSceneNow(name));
        json log = w.take("log");
        ASSERT_EQ(log.size(), 1u) << log.dump();
        // The line quotes no raw byte: a dump carries it, a terminal shows it.
        EXPECT_NO_THROW((void)log.dump());
        EXPECT_EQ(log[0].get<std::string>().find('\x1b'), std::string::npos);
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
