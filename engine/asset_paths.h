#pragma once
// Where the file behind an asset name lies. Pictures are named without an
// extension ("room/v001"); "flags/<iso code>" names a country flag of the
// system's ISO flag set (Debian's iso-flags-svg or iso-flags-png-320x240).
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> resolvePicture(const std::string& assetRoot, const std::string& name);
// Sound clips: assetRoot/sound/NAME.{ogg,wav}.
std::optional<std::string> resolveClip(const std::string& assetRoot, const std::string& name);

// The folders searched for "flags/..." pictures; tests point it elsewhere.
void setFlagFolders(std::string svgFolder, std::string pngFolder);

}  // namespace engine
