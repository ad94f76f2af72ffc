#include "engine/printable.h"

#include <cstdint>

namespace engine {
namespace {

// Length of the well-formed UTF-8 sequence at text[i] (RFC 3629: no overlongs,
// no surrogates, nothing above U+10FFFF); 0 when the byte starts none.
size_t sequenceLength(std::string_view text, size_t i) {
    const auto at = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t b = at(i);
    size_t n = 0;
    uint8_t lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) n = 2;
    else if (b == 0xE0) n = 3, lo = 0xA0;
    else if (b >= 0xE1 && b <= 0xEC) n = 3;
    else if (b == 0xED) n = 3, hi = 0x9F;
    else if (b >= 0xEE && b <= 0xEF) n = 3;
    else if (b == 0xF0) n = 4, lo = 0x90;
    else if (b >= 0xF1 && b <= 0xF3) n = 4;
    else if (b == 0xF4) n = 4, hi = 0x8F;
    else return 0;
    if (i + n > text.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace

std::string printable(std::string_view text, size_t mostBytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    static constexpr std::string_view kEllipsis = "\u2026";
    std::string out;
    size_t fits = 0;  // the output up to the last whole piece that leaves room for the ellipsis
    for (size_t i = 0; i < text.size();) {
        if (out.size() + kEllipsis.size() <= mostBytes) fits = out.size();
        if (out.size() > mostBytes) break;
        const auto b = static_cast<uint8_t>(text[i]);
        if (b >= 0x20 && b < 0x7F) {
            out += text[i++];
        } else if (size_t n = b >= 0x80 ? sequenceLength(text, i) : 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
            ++i;
        }
    }
    if (out.size() > mostBytes) {
        out.resize(fits);
        out += kEllipsis;
    }
    return out;
}

bool isPrintable(std::string_view text) { return printable(text, std::string_view::npos) == text; }

}  // namespace engine
