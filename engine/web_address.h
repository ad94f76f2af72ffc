#pragma once
// Links leave the game for the player's browser (xdg-open, window.open): only
// a plain web page may, never `javascript:`, `file:`, an option such as
// `--version`, or text a terminal or a shell line would read otherwise.
#include <string>
#include <string_view>

namespace engine {

// Longer than any page address a maker gives; beyond it a link is a mistake.
inline constexpr size_t kMostWebAddressBytes = 2048;

// "" for an https or http address with a host and only printable ASCII
// without spaces; else why it is no such address.
std::string webAddressFault(std::string_view url);

}  // namespace engine
