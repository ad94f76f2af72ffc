#include "app/shot_target.h"

#include <fstream>

#include "engine/printable.h"

namespace app {
namespace fs = std::filesystem;

namespace {

bool within(const fs::path& path, const fs::path& root) {
    auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return r == root.end();
}

bool isPng(const fs::path& path) {
    static constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    char head[8] = {};
    std::ifstream in(path, std::ios::binary);
    return in.read(head, sizeof head) && std::equal(head, head + 8, kSignature);
}

}  // namespace

engine::Result<fs::path> shotTarget(const std::string& file, const std::vector<fs::path>& roots) {
    const fs::path asked(file);
    if (!engine::isPrintable(file))
        return engine::Error{"'" + engine::printable(file) + "' holds control bytes or bytes that are not UTF-8"};
    if (asked.extension() != ".png")
        return engine::Error{"'" + file + "' must name a .png file"};
    for (const auto& part : asked)
        if (part == "..") return engine::Error{"'" + file + "' must not climb with '..'"};
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(asked, ec), ec);
    if (ec || !fs::is_directory(resolved.parent_path(), ec))
        return engine::Error{"'" + file + "': its folder does not exist"};
    bool inside = false;
    for (const auto& root : roots) {
        const fs::path r = fs::weakly_canonical(fs::absolute(root, ec), ec);
        inside = inside || (!ec && within(resolved, r));
    }
    if (!inside)
        return engine::Error{"'" + file + "' lies outside the current folder and the script's folder"};
    if (fs::exists(fs::symlink_status(resolved, ec)) && (!fs::is_regular_file(resolved, ec) || !isPng(resolved)))
        return engine::Error{"'" + file + "' exists and is not a PNG picture; it is left alone"};
    return resolved;
}

}  // namespace app
