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

ShotTarget shotTarget(const std::string& file, const std::vector<fs::path>& roots) {
    ShotTarget t;
    const fs::path asked(file);
    if (!engine::isPrintable(file)) {
        t.error = "'" + engine::printable(file) + "' holds control bytes or bytes that are not UTF-8";
        return t;
    }
    if (asked.extension() != ".png") {
        t.error = "'" + file + "' must name a .png file";
        return t;
    }
    for (const auto& part : asked)
        if (part == "..") {
            t.error = "'" + file + "' must not climb with '..'";
            return t;
        }
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(asked, ec), ec);
    if (ec || !fs::is_directory(resolved.parent_path(), ec)) {
        t.error = "'" + file + "': its folder does not exist";
        return t;
    }
    bool inside = false;
    for (const auto& root : roots) {
        const fs::path r = fs::weakly_canonical(fs::absolute(root, ec), ec);
        inside = inside || (!ec && within(resolved, r));
    }
    if (!inside) {
        t.error = "'" + file + "' lies outside the current folder and the script's folder";
        return t;
    }
    if (fs::exists(fs::symlink_status(resolved, ec)) && (!fs::is_regular_file(resolved, ec) || !isPng(resolved))) {
        t.error = "'" + file + "' exists and is not a PNG picture; it is left alone";
        return t;
    }
    t.path = resolved;
    return t;
}

}  // namespace app
