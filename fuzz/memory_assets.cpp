#include "fuzz/memory_assets.h"

#include <filesystem>
#include <utility>

#include "engine/json_reader.h"
#include "platform/disk/disk_assets.h"

namespace fuzz {
namespace fs = std::filesystem;

namespace {

void addPictures(const fs::path& art, std::set<std::string>& pictures) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(art, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) pictures.insert(fs::relative(it->path(), art, ec).replace_extension().generic_string());
}

AssetFiles readRealAssets() {
    AssetFiles a;
    const fs::path root = ONEROOM_ASSET_ROOT;
    for (const char* folder : {"scenes", "config"})
        for (const std::string& name : platform::listAssetFolder(root.string(), folder))
            if (auto bytes = platform::readAssetFile(root.string(), std::string(folder) + "/" + name))
                a.files[std::string(folder) + "/" + name] = *bytes;
    addPictures(root / "art", a.pictures);
    return a;
}

AssetFiles withSmallRoom(AssetFiles a) {
    const std::string fixture = std::string(ONEROOM_SOURCE_ROOT) + "/tests/fixtures/tiny_room";
    std::optional<std::string> scene = platform::readAssetFile(fixture, "scenes/tiny.json");
    std::optional<std::string> rules = platform::readAssetFile(fixture, "scenes/tiny.rules.json");
    if (!scene || !rules) return a;
    nlohmann::json room = *engine::readJson(*scene);
    room["scene"] = "room1";
    a.files["scenes/room1.json"] = room.dump();
    a.files["scenes/room1.rules.json"] = *rules;
    // Its pictures, so that the scene check passes the room as it stands.
    addPictures(fs::path(fixture) / "art", a.pictures);
    return a;
}

}  // namespace

const AssetFiles& realAssets() {
    static const AssetFiles a = readRealAssets();
    return a;
}

const AssetFiles& smallRoomAssets() {
    static const AssetFiles a = withSmallRoom(realAssets());
    return a;
}

MemoryAssets::MemoryAssets(const AssetFiles& base) : HeadlessPlatform({ONEROOM_ASSET_ROOT, true}), base_(base) {}

std::optional<std::string> MemoryAssets::readAsset(const std::string& name) {
    if (auto it = changed_.find(name); it != changed_.end()) return it->second;
    if (auto it = base_.files.find(name); it != base_.files.end()) return it->second;
    return std::nullopt;
}

bool MemoryAssets::hasPicture(const std::string& name) const {
    if (base_.pictures.count(name)) return true;
    // Country flags come from the system's flag package, as on the game's own platform: asked once a name.
    if (!name.starts_with("flags/")) return false;
    static std::map<std::string, bool> flags;
    auto [it, fresh] = flags.try_emplace(name);
    if (fresh) it->second = HeadlessPlatform::hasPicture(name);
    return it->second;
}

std::vector<std::string> MemoryAssets::listAssets(const std::string& folder) {
    if (folder == "scenes" && !listed_.empty()) return listed_;
    const std::string prefix = folder + "/";
    std::set<std::string> names;
    for (const Files* files : {&base_.files, &std::as_const(changed_)})
        for (auto it = files->lower_bound(prefix); it != files->end() && it->first.starts_with(prefix); ++it)
            names.insert(it->first.substr(prefix.size()));
    return {names.begin(), names.end()};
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
