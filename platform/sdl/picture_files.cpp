#include "platform/sdl/picture_files.h"

#include <filesystem>

#include "engine/asset_paths.h"

namespace platform {

namespace {

constexpr const char* kOwnFormats[] = {".webp", ".png", ".svg"};

// Names come from scene data: they may not climb out of the asset folder.
bool safeName(const std::string& name) {
    return !name.empty() && name.find("..") == std::string::npos && name[0] != '/' &&
           name.find('\\') == std::string::npos;
}

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::optional<PictureFile> findPictureFile(const std::string& assetRoot, const std::string& name) {
    if (!safeName(name)) return std::nullopt;
    std::error_code ec;
    for (const char* extension : kOwnFormats) {
        std::string path = assetRoot + "/art/" + name + extension;
        if (std::filesystem::is_regular_file(path, ec)) return PictureFile{path, endsWith(path, ".svg")};
    }
    // The country flags live outside the asset folder.
    if (auto path = engine::resolvePicture(assetRoot, name)) return PictureFile{*path, endsWith(*path, ".svg")};
    return std::nullopt;
}

}  // namespace platform
