#pragma once
// Assets in a folder on disk, for the platforms that have one (headless, SDL):
// where the file behind an asset name lies, and its bytes. Pictures are named without an
// extension ("room/v001"); "flags/<iso code>" names a country flag of the
// system's ISO flag set (Debian's iso-flags-svg or iso-flags-png-320x240).
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The game's own art is looked for as WebP first (what the art build ships), then PNG, then SVG.
std::optional<std::string> resolvePicture(const std::string& assetRoot, const std::string& name);
// Sound clips: assetRoot/sound/NAME.{ogg,wav}.
std::optional<std::string> resolveClip(const std::string& assetRoot, const std::string& name);

// The bytes of assetRoot/name; nullopt when unreadable or when name would leave the root.
std::optional<std::string> readAssetFile(const std::string& assetRoot, const std::string& name);
// The sorted file names directly in assetRoot/folder; empty when there is no such folder.
std::vector<std::string> listAssetFolder(const std::string& assetRoot, const std::string& folder);

// The folders searched for "flags/..." pictures; tests point it elsewhere.
void setFlagFolders(std::string svgFolder, std::string pngFolder);

}  // namespace platform
