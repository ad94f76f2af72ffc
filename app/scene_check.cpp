#include "app/scene_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/scene_data.h"

namespace app {

int checkScenes(const std::string& folder, const engine::TypeRegistry& types, std::ostream& out, std::ostream& err) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        err << folder << ": " << ec.message() << '\n';
        return 1;
    }
    std::sort(files.begin(), files.end());
    int scenes = 0;
    for (const auto& path : files) {
        std::ifstream in(path);
        nlohmann::json head = nlohmann::json::parse(in, nullptr, false);
        if (head.is_discarded()) {
            err << path.string() << ": not valid JSON\n";
            return 1;
        }
        if (!head.is_object() || !head.contains("scene")) continue;
        engine::SceneReadResult r = engine::readScene(path.string(), types);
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
