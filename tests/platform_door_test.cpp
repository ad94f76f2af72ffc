// The platform is the only door to the machine: scenes and their fragments,
// and the scene check, read through Platform::readAsset (here from a store in
// memory, as a browser's preloaded files would be); the asset folder refuses
// names that leave it; the device is read from the platform each frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/scene_check.h"
#include "platform/disk/disk_assets.h"
#include "tests/support/engine_fixture.h"

namespace {

using nlohmann::json;

class StoredAssets : public platform::HeadlessPlatform {
public:
    StoredAssets() : HeadlessPlatform({"/nonexistent-asset-root", true}) {}
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;

    std::optional<std::string> readAsset(const std::string& name) override {
        asked.push_back(name);
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    std::vector<std::string> listAssets(const std::string& folder) override {
        std::vector<std::string> names;
        for (const auto& [name, _] : files)
            if (name.rfind(folder + "/", 0) == 0) names.push_back(name.substr(folder.size() + 1));
        return names;
    }
};

json probe(const std::string& name, const std::string& other = "") {
    json fields = {{"label", name}};
    if (!other.empty()) fields["other"] = other;
    return {{"name", name}, {"components", {{{"type", "Probe"}, {"fields", fields}}}}};
}

std::string sceneFile(const std::string& name, json objects, json include = json::array()) {
    return json{{"scene", name}, {"include", include}, {"objects", objects}}.dump();
}

TEST(PlatformDoor, AScene_AndTheFragmentsItIncludes_AreReadThroughThePlatform) {
    StoredAssets stored;
    stored.files["scenes/hall.json"] = sceneFile("hall", json::array({probe("A", "B")}), {"hall.fragment.json"});
    stored.files["scenes/hall.fragment.json"] = json{{"objects", {probe("B")}}}.dump();
    stored.files["scenes/broken.json"] = sceneFile("broken", json::array(), {"gone.fragment.json"});
    auto prefs = engine::makeMemoryPreferences();
    engine::Engine e(enginetest::probeTypes(), stored, *prefs);
    e.trace().enabled = true;

    ASSERT_TRUE(e.loadSceneNow("hall"));
    ASSERT_NE(e.find("B"), nullptr);
    EXPECT_EQ(e.findFirst<enginetest::Probe>()->other, e.find("B"));
    EXPECT_EQ(stored.asked, (std::vector<std::string>{"scenes/hall.json", "scenes/hall.fragment.json",
                                                      "scenes/hall.fragment.json"}));

    EXPECT_FALSE(e.loadSceneNow("broken"));
    const json log = e.trace().take("log");
    ASSERT_EQ(log.size(), 1u);
    const std::string line = log[0];
    EXPECT_NE(line.find("scenes/broken.json"), std::string::npos) << line;
    EXPECT_NE(line.find("'gone.fragment.json' cannot be read"), std::string::npos) << line;
    EXPECT_EQ(e.sceneName(), "hall");
}

TEST(PlatformDoor, TheSceneCheckReadsEverySceneThroughThePlatformAndAgreesWithLoading) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        int code;
        const char* said;  // on standard output when 0, else on standard error
        const char* refused = nullptr;            // a scene that loading refuses too
        std::vector<std::string> required = {};   // scenes the game loads by name
    } cases[] = {
        {"good scenes and a fragment",
         {{"scenes/a.json", sceneFile("a", json::array({probe("A")}), {"f.fragment.json"})},
          {"scenes/b.json", sceneFile("b", json::array())},
          {"scenes/f.fragment.json", json{{"objects", {probe("F")}}}.dump()},
          {"scenes/notes.txt", "not a scene"}},
         0,
         "2 scenes checked, no faults"},
        {"a fault inside a fragment",
         {{"scenes/a.json", sceneFile("a", json::array(), {"f.fragment.json"})},
          {"scenes/f.fragment.json", json{{"objects", {probe("F", "Ghost")}}}.dump()}},
         1,
         "scenes/f.fragment.json: object 'F'"},
        {"garbled file", {{"scenes/a.json", "{"}}, 1, "scenes/a.json: not valid JSON", "a"},
        {"no scenes at all", {}, 1, "scenes: no scene files"},
        {"a top level that is not an object", {{"scenes/a.json", "[1]"}}, 1, "scenes/a.json: expected an object", "a"},
        {"a scene named unlike its file", {{"scenes/a.json", sceneFile("b", json::array())}}, 1,
         "scenes/a.json: scene: 'b' differs from the file's name 'a'", "a"},
        {"a key given twice", {{"scenes/a.json", R"({"scene": "a", "objects": [], "objects": []})"}}, 1,
         "scenes/a.json: not valid JSON: key 'objects' is given twice", "a"},
        {"two objects of one name", {{"scenes/a.json", sceneFile("a", json::array({probe("A"), probe("A")}))}}, 1,
         "scenes/a.json: object 'A': name: given to 2 objects", "a"},
        {"a scene the game loads is not there", {{"scenes/a.json", sceneFile("a", json::array())}}, 1,
         "scenes/title.json: missing or not a file", "title", {"a", "title"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoredAssets stored;
        stored.files = c.files;
        std::ostringstream out, err;
        EXPECT_EQ(app::checkScenes(stored, enginetest::probeTypes(), out, err, c.required), c.code);
        const std::string said = c.code == 0 ? out.str() : err.str();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        if (c.refused) {
            auto prefs = engine::makeMemoryPreferences();
            engine::Engine e(enginetest::probeTypes(), stored, *prefs);
            EXPECT_FALSE(e.loadSceneNow(c.refused));
        }
    }
}

TEST(PlatformDoor, TheAssetFolderGivesBytesByNameAndNothingOutsideIt) {
    enginetest::World w;
    const std::string root = w.path("..");
    w.file("data.bin", std::string("a\0b\nc", 5));
    w.file("b.json", "{}");
    EXPECT_EQ(platform::readAssetFile(root, "scenes/data.bin"), std::string("a\0b\nc", 5));
    for (const char* name : {"scenes/../scenes/b.json", "../x", "/etc/hostname", "scenes\\b.json", "", "scenes",
                             "scenes/missing.json"})
        EXPECT_EQ(platform::readAssetFile(root, name), std::nullopt) << name;
    EXPECT_EQ(platform::listAssetFolder(root, "scenes"), (std::vector<std::string>{"b.json", "data.bin"}));
    EXPECT_TRUE(platform::listAssetFolder(root, "../..").empty());
    EXPECT_TRUE(platform::listAssetFolder(root, "nowhere").empty());
}

TEST(PlatformDoor, TheEngineReadsTheDeviceAtTheTopOfEachFrame) {
    enginetest::World w;
    w.scene("s", json::array({enginetest::probed("A", "A")}));
    w.load("s");
    bool seenInUpdate = true;
    enginetest::Probe::hook = [&](enginetest::Probe& p, const std::string& what) {
        if (what == "update") seenInUpdate = p.engine().device().reachable;
    };
    w.platform().device().reachable = false;
    w.platform().device().language = "Korean";
    EXPECT_TRUE(w.engine().device().reachable) << "between frames the engine keeps what it read";
    w.frames();
    EXPECT_FALSE(seenInUpdate) << "the frame's components see the device as it stood at its top";
    EXPECT_EQ(w.engine().device().language, "Korean");
}

}  // namespace
