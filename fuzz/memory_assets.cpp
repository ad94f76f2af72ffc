#include "fuzz/memory_assets.h"

#include <filesystem>

#include "engine/json_reader.h"
#include "platform/disk/disk_assets.h"

namespace fuzz {
namespace fs = std::filesystem;

MemoryAssets::MemoryAssets() : HeadlessPlatform({ONEROOM_ASSET_ROOT, true}) {
    const fs::path root = ONEROOM_ASSET_ROOT;
    for (const char* folder : {"scenes", "config"})
        for (const std::string& name : platform::listAssetFolder(root.string(), folder))
            if (auto bytes = platform::readAssetFile(root.string(), std::string(folder) + "/" + name))
                real_[std::string(folder) + "/" + name] = *bytes;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root / "art", ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        fs::path rel = fs::relative(it->path(), root / "art", ec);
        pictures_.insert(rel.replace_extension().generic_string());
    }
    files_ = real_;
}

void MemoryAssets::useSmallRoom() {
    const std::string fixture = std::string(ONEROOM_SOURCE_ROOT) + "/tests/fixtures/tiny_room";
    std::optional<std::string> scene = platform::readAssetFile(fixture, "scenes/tiny.json");
    std::optional<std::string> rules = platform::readAssetFile(fixture, "scenes/tiny.rules.json");
    if (!scene || !rules) return;
    nlohmann::json room = *engine::readJson(*scene);
    room["scene"] = "room1";
    real_["scenes/room1.json"] = room.dump();
    real_["scenes/room1.rules.json"] = *rules;
    // Its pictures, so that the scene check passes the room as it stands.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(fs::path(fixture) / "art", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec))
            pictures_.insert(fs::relative(it->path(), fs::path(fixture) / "art", ec).replace_extension().generic_string());
    files_ = real_;
}

void MemoryAssets::put(const std::string& name, std::string bytes) {
    files_ = real_;
    files_[name] = std::move(bytes);
}

std::optional<std::string> MemoryAssets::readAsset(const std::string& name) {
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MemoryAssets::listAssets(const std::string& folder) {
    if (folder == "scenes" && !listed_.empty()) return listed_;
    std::vector<std::string> out;
    const std::string prefix = folder + "/";
    for (const auto& [name, _] : files_)
        if (name.starts_with(prefix)) out.push_back(name.substr(prefix.size()));
    return out;
}

std::string sceneNameOf(const std::string& bytes) {
    const engine::Result<nlohmann::json> r = engine::readJson(bytes);
    if (!r || !r->is_object() || !r->contains("scene") || !(*r)["scene"].is_string()) return "fuzz";
    const std::string name = (*r)["scene"].get<std::string>();
    if (name.empty() || name.size() > 64 || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
        return "fuzz";
    return name;
}

}  // namespace fuzz
