#pragma once
// Which file stands behind a picture's asset name. The game's own art is
// looked for as WebP first (what the art build ships), then PNG, then SVG;
// "flags/<code>" falls through to the system's flag set.
#include <optional>
#include <string>

namespace platform {

struct PictureFile {
    std::string path;
    bool vector = false;  // SVG: rasterised at the size it is shown, not decoded once
};

std::optional<PictureFile> findPictureFile(const std::string& assetRoot, const std::string& name);

}  // namespace platform
