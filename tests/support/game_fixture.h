#pragma once
// A headless engine with the game's types over scene files written to a
// temporary asset folder: the smallest world in which a game component runs.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"

namespace testing_support {

class GameFixture {
public:
    GameFixture() : root_(makeTempDir()), platform_({root_.string(), true}), prefs_(engine::makeMemoryPreferences()) {
        std::filesystem::create_directories(root_ / "scenes");
    }
    ~GameFixture() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Writes assets/scenes/NAME.json holding objects.
    void scene(const std::string& name, nlohmann::json objects) {
        std::ofstream(root_ / "scenes" / (name + ".json")) << nlohmann::json{{"scene", name}, {"objects", objects}};
    }

    engine::Engine& engine() {
        if (!engine_) {
            engine_ = std::make_unique<engine::Engine>(game::gameTypes(), platform_, *prefs_);
            engine_->trace().enabled = true;
            // Every test also holds the kept draw list against the one the tree makes.
            engine_->setDrawListUpkeep(engine::DrawListUpkeep::Checked);
        }
        return *engine_;
    }

    engine::Preferences& prefs() { return *prefs_; }
    platform::HeadlessPlatform& platform() { return platform_; }
    // Sets what the device reports and lets the engine see it at once, as the scripted player does.
    void setDevice(const std::function<void(engine::DeviceInfo&)>& change) {
        change(platform_.device());
        engine().pollDevice();
    }
    void load(const std::string& name) {
        if (!engine().loadSceneNow(name)) throw std::runtime_error("fixture scene did not load: " + name);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine().frame(engine().deltaTime());
    }
    nlohmann::json take(const std::string& channel) { return engine().trace().take(channel); }

    // The four long-lived services, as the first scene of the app holds them.
    static nlohmann::json services(int clipCount = 46) {
        nlohmann::json clips = nlohmann::json::array();
        for (int i = 0; i < clipCount; ++i) clips.push_back("se/se" + std::to_string(i));
        return nlohmann::json::array({
            {{"name", "FlagManager"}, {"components", {{{"type", "FlagManager"}}}}},
            {{"name", "GdManager"}, {"components", {{{"type", "GdManager"}}}}},
            {{"name", "FadeManager"}, {"components", {{{"type", "FadeManager"}}}}},
            {{"name", "AudioManager"},
             {"audio", nlohmann::json::object()},
             {"components", {{{"type", "AudioManager"}, {"fields", {{"AudioSource_SE", "AudioManager"}, {"clip", clips}}}}}}},
        });
    }

private:
    static std::filesystem::path makeTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "oneroom-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return pattern;
    }

    std::filesystem::path root_;
    platform::HeadlessPlatform platform_;
    std::unique_ptr<engine::Preferences> prefs_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
