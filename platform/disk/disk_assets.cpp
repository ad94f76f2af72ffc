#include "platform/disk/disk_assets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <memory>

namespace platform {
namespace {

std::string g_flagSvg = "/usr/share/iso-flags-svg/country-4x3";
std::string g_flagPng = "/usr/share/iso-flags-png-320x240";

bool safeName(const std::string& name) {
    // Names come from scene data: they may not climb out of the asset folder.
    return !name.empty() && name.find("..") == std::string::npos && name[0] != '/' &&
           name.find('\\') == std::string::npos;
}

std::optional<std::string> firstExisting(std::initializer_list<std::string> candidates) {
    std::error_code ec;
    for (const auto& c : candidates)
        if (std::filesystem::is_regular_file(c, ec)) return c;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> resolvePicture(const std::string& assetRoot, const std::string& name) {
    if (!safeName(name)) return std::nullopt;
    const std::string own = assetRoot + "/art/" + name;
    if (auto found = firstExisting({own + ".webp", own + ".png", own + ".svg"})) return found;
    const std::string prefix = "flags/";
    if (name.rfind(prefix, 0) == 0) {
        std::string code = name.substr(prefix.size());
        return firstExisting({g_flagSvg + "/" + code + ".svg", g_flagPng + "/" + code + ".png"});
    }
    return std::nullopt;
}

std::optional<std::string> resolveClip(const std::string& assetRoot, const std::string& name) {
    if (!safeName(name)) return std::nullopt;
    // The shipped sound is Opus; .ogg and .wav still play so a clip can be tried without encoding it.
    const std::string stem = assetRoot + "/sound/" + name;
    return firstExisting({stem + ".opus", stem + ".ogg", stem + ".wav"});
}

std::optional<std::string> readAssetFile(const std::string& assetRoot, const std::string& name) {
    if (!safeName(name)) return std::nullopt;
    std::error_code ec;
    const std::string path = assetRoot + "/" + name;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    // C's stdio rather than a stream: the browser's module carries no iostreams.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in) return std::nullopt;
    std::string bytes;
    char chunk[1 << 14];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in.get())) > 0;) bytes.append(chunk, n);
    if (std::ferror(in.get())) return std::nullopt;
    return bytes;
}

std::vector<std::string> listAssetFolder(const std::string& assetRoot, const std::string& folder) {
    std::vector<std::string> names;
    if (!folder.empty() && !safeName(folder)) return names;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(assetRoot + "/" + folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void setFlagFolders(std::string svgFolder, std::string pngFolder) {
    g_flagSvg = std::move(svgFolder);
    g_flagPng = std::move(pngFolder);
}

}  // namespace platform
