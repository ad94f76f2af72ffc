#pragma once
// Which file stands behind a picture's asset name (platform::resolvePicture),
// and whether it is drawn from vectors.
#include <optional>
#include <string>

namespace platform {

struct PictureFile {
    std::string path;
    bool vector = false;  // SVG: rasterised at the size it is shown, not decoded once
};

std::optional<PictureFile> findPictureFile(const std::string& assetRoot, const std::string& name);

}  // namespace platform
