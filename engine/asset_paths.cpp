#include "engine/asset_paths.h"

#include <filesystem>
#include <initializer_list>

namespace engine {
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
    if (auto own = firstExisting({assetRoot + "/art/" + name + ".svg", assetRoot + "/art/" + name + ".png"})) return own;
    const std::string prefix = "flags/";
    if (name.rfind(prefix, 0) == 0) {
        std::string code = name.substr(prefix.size());
        return firstExisting({g_flagSvg + "/" + code + ".svg", g_flagPng + "/" + code + ".png"});
    }
    return std::nullopt;
}

std::optional<std::string> resolveClip(const std::string& assetRoot, const std::string& name) {
    if (!safeName(name)) return std::nullopt;
    return firstExisting({assetRoot + "/sound/" + name + ".ogg", assetRoot + "/sound/" + name + ".wav"});
}

void setFlagFolders(std::string svgFolder, std::string pngFolder) {
    g_flagSvg = std::move(svgFolder);
    g_flagPng = std::move(pngFolder);
}

}  // namespace engine
