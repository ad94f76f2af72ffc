#pragma once
// Where the scripted player's `shot FILE` may write. A script is data that
// anyone may hand over, so its screenshots stay confined: FILE names a .png
// inside the current folder's tree or the script's own folder's tree (after
// symbolic links are followed), with no ".." and no control bytes in it, in a folder that exists,
// and replaces nothing but an earlier PNG picture.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/result.h"

namespace app {

// Where to write, or why FILE is refused.
engine::Result<std::filesystem::path> shotTarget(const std::string& file, const std::vector<std::filesystem::path>& roots);

}  // namespace app
