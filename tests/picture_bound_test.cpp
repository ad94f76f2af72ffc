// A picture's declared size is read from its first bytes and bounded before
// any decoder sees it.
#include <gtest/gtest.h>

#include <string>

#include "engine/picture_bound.h"

namespace {

// Writes the low byte first, as WebP does: le(36, 4) gives 24 00 00 00 in hex.
std::string le(uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xff);
    return out;
}
std::string be32(uint32_t v) { return {char(v >> 24), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)}; }
std::string riff(const std::string& chunk, const std::string& body) {
    // A short head is filled with zeros to 36 bytes: the 10-byte VP8X body makes 12 + 8 + 10 = 30,
    // so six are added.
    std::string out = "RIFF" + le(36, 4) + "WEBP" + chunk + le(static_cast<uint32_t>(body.size()), 4) + body;
    return out + std::string(out.size() < 36 ? 36 - out.size() : 0, '\0');
}
// VP8X stores each side less one in three bytes, so 12000 is written as 11999.
std::string extended(uint32_t w, uint32_t h) { return riff("VP8X", le(0, 4) + le(w - 1, 3) + le(h - 1, 3)); }
// VP8L packs each side less one into 14 bits: 4 x 4 becomes 3 | 3 << 14, which is 49155.
std::string lossless(uint32_t w, uint32_t h) { return riff("VP8L", "\x2f" + le((w - 1) | (h - 1) << 14, 4)); }
std::string lossy(uint32_t w, uint32_t h) { return riff("VP8 ", le(0, 3) + "\x9d\x01\x2a" + le(w, 2) + le(h, 2)); }
std::string png(uint32_t w, uint32_t h) { return "\x89PNG\r\n\x1a\n" + be32(13) + "IHDR" + be32(w) + be32(h) + "\x08\x06"; }

TEST(PictureBound, ReadsTheDeclaredSizeAndRefusesWhatIsBeyondTheBound) {
    // 2160 x 3840 is 8,294,400 pixels and passes; 4096 x 4096 is 16,777,216 and does not, though
    // neither side is past 4096. Two sides of 2^32 - 1 would multiply to 1 in 32 bits.
    const struct {
        const char* what;
        std::string head;
        const char* fault;  // "" within the bound
    } cases[] = {
        {"the largest shipped picture, lossy", lossy(1080, 1920), ""},
        {"lossless", lossless(4, 4), ""},
        {"extended", extended(2160, 3840), ""},
        {"png", png(40, 30), ""},
        {"36 bytes declaring 12000 x 12000", extended(12000, 12000), "declares 12000 x 12000 pixels, more than"},
        {"a side past 4096", lossless(4097, 1), "declares 4097 x 1 pixels"},
        {"within each side, past the pixels", png(4096, 4096), "declares 4096 x 4096 pixels"},
        {"a png of 2^32 - 1 a side", png(0xffffffff, 0xffffffff), "declares 4294967295 x 4294967295 pixels"},
        {"a png of no pixels", png(0, 30), "declares 0 x 30 pixels"},
        {"another kind", "GIF89a" + std::string(40, '\0'), "not a WebP or PNG picture"},
        {"cut short", extended(10, 10).substr(0, 20), "not a WebP or PNG picture"},
        {"nothing", "", "not a WebP or PNG picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string fault = engine::pictureSizeFault(c.head);
        EXPECT_EQ(fault.substr(0, std::string(c.fault).size()), c.fault) << fault;
        // With an empty expected fault the prefix check above passes for any text, so this one
        // settles whether there is a fault.
        EXPECT_EQ(fault.empty(), !*c.fault) << fault;
    }
    EXPECT_EQ(engine::declaredPictureSize(lossy(1080, 1920))->height, 1920);
}

}  // namespace
