#include "app/scene_check.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/scene_data.h"

namespace app {

namespace {
constexpr const char* kSceneFolder = "scenes";
}  // namespace

int checkScenes(engine::Platform& platform, const engine::TypeRegistry& types, std::ostream& out, std::ostream& err) {
    const std::vector<std::string> files = platform.listAssets(kSceneFolder);
    if (files.empty()) {
        err << kSceneFolder << ": no scene files\n";
        return 1;
    }
    auto read = [&](const std::string& asset) { return platform.readAsset(asset); };
    int scenes = 0;
    for (const auto& file : files) {
        if (!file.ends_with(".json")) continue;
        const std::string asset = std::string(kSceneFolder) + "/" + file;
        const std::optional<std::string> text = read(asset);
        nlohmann::json head = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!text || head.is_discarded()) {
            err << asset << ": " << (text ? "not valid JSON" : "cannot be read") << '\n';
            return 1;
        }
        if (!head.is_object() || !head.contains("scene")) continue;
        engine::SceneReadResult r = engine::readScene(asset, types, read);
        if (!r.scene) {
            err << r.error << '\n';
            return 1;
        }
        ++scenes;
    }
    out << scenes << " scenes checked, no faults\n";
    return 0;
}

}  // namespace app
