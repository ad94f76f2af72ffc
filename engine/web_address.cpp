/*
 * Runs its tests in order and returns the reason of the first that fails, so the scheme and host
 * steps see only bounded, printable ASCII text.
 */
#include "engine/web_address.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string webAddressFault(std::string_view url) {
    if (url.size() > kMostWebAddressBytes)
        return "longer than " + std::to_string(kMostWebAddressBytes) + " bytes";
    // Spaces, control bytes and bytes beyond ASCII are written %XX in an address that means them.
    if (!std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7f; }))
        return "holds a space, a control byte or a byte beyond ASCII";
    std::string scheme(url.substr(0, url.find("://")));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (url.find("://") == std::string_view::npos || (scheme != "https" && scheme != "http"))
        return "not an https or http address";
    const std::string_view rest = url.substr(url.find("://") + 3);
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty()) return "names no host";
    return "";
}

}  // namespace engine
