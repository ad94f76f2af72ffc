#pragma once
// The pixel bound (engine/picture_bound.h) of a picture file on disk: read
// before the decoder sees the file.
#include <string>

namespace platform {

// "" when the file's header declares a WebP or PNG within the bound; else why it is not decoded.
std::string pictureFileFault(const std::string& path);

}  // namespace platform
