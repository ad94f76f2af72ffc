/*
 * Reads the size a PNG or WebP picture declares from its first bytes, without decoding any pixels,
 * and words a refusal when that size is zero or too large.
 */
#include "engine/picture_bound.h"

namespace engine {
namespace {

// The cast comes first because char may be signed: 0xff would otherwise widen to 0xffffffff.
uint32_t byteAt(std::string_view s, size_t i) { return static_cast<uint8_t>(s[i]); }
uint32_t littleEndian(std::string_view s, size_t at, size_t bytes) {
    uint32_t v = 0;
    // Starts at the last byte, the most significant: 34 12 gives 0x1234.
    for (size_t k = bytes; k-- > 0;) v = v << 8 | byteAt(s, at + k);
    return v;
}
uint32_t bigEndian32(std::string_view s, size_t at) {
    return byteAt(s, at) << 24 | byteAt(s, at + 1) << 16 | byteAt(s, at + 2) << 8 | byteAt(s, at + 3);
}

}  // namespace

std::optional<PictureSize> declaredPictureSize(std::string_view head) {
    if (head.size() >= 24 && head.starts_with("\x89PNG\r\n\x1a\n") && head.substr(12, 4) == "IHDR")
        return PictureSize{bigEndian32(head, 16), bigEndian32(head, 20)};
    // The furthest read below ends 30 bytes in, so kPictureHeadBytes must not be less.
    if (head.size() < kPictureHeadBytes || !head.starts_with("RIFF") || head.substr(8, 4) != "WEBP") return std::nullopt;
    const std::string_view chunk = head.substr(12, 4);
    if (chunk == "VP8 ")  // lossy: 14 bits a side after the frame tag and its start code
        return PictureSize{littleEndian(head, 26, 2) & 0x3fff, littleEndian(head, 28, 2) & 0x3fff};
    if (chunk == "VP8L") {  // lossless: 14 bits a side, less one, after the signature byte
        const uint32_t bits = littleEndian(head, 21, 4);
        // For 100 x 50 the bits hold 99 + (49 << 14) = 0xC4063, and each side gets its one back.
        return PictureSize{(bits & 0x3fff) + 1, (bits >> 14 & 0x3fff) + 1};
    }
    if (chunk == "VP8X")  // extended: the canvas, 24 bits a side, less one
        return PictureSize{littleEndian(head, 24, 3) + 1, littleEndian(head, 27, 3) + 1};
    return std::nullopt;
}

// An empty result means the size is acceptable.
std::string pictureSizeFault(std::string_view head) {
    const std::optional<PictureSize> size = declaredPictureSize(head);
    if (!size) return "not a WebP or PNG picture";
    const std::string declared = std::to_string(size->width) + " x " + std::to_string(size->height);
    // Only PNG and lossy WebP can declare zero; the other two forms add one.
    if (size->width < 1 || size->height < 1) return "declares " + declared + " pixels";
    // The sides are tested first, so the product is taken only of sides within the limit.
    if (size->width > kMostPictureSide || size->height > kMostPictureSide ||
        size->width * size->height > kMostPicturePixels)
        return "declares " + declared + " pixels, more than a picture may have (" +
               std::to_string(kMostPictureSide) + " a side, " + std::to_string(kMostPicturePixels) + " in all)";
    return "";
}

}  // namespace engine
