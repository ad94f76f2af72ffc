/*
 * Reads only the first bytes of a picture file and has the engine judge its size from them.
 */
#include "platform/sdl/picture_bound_file.h"

#include <algorithm>
#include <fstream>

#include "engine/picture_bound.h"

namespace platform {

std::string pictureFileFault(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(engine::kPictureHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cut to the bytes really read: a short file gives fewer, one that did not open none.
    head.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    if (head.empty()) return "cannot be read";
    return engine::pictureSizeFault(head);
}

}  // namespace platform
