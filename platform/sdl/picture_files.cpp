#include "platform/sdl/picture_files.h"

#include <filesystem>

#include "platform/disk/disk_assets.h"

namespace platform {

namespace {

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::optional<PictureFile> findPictureFile(const std::string& assetRoot, const std::string& name) {
    if (auto path = platform::resolvePicture(assetRoot, name)) return PictureFile{*path, endsWith(*path, ".svg")};
    return std::nullopt;
}

}  // namespace platform
