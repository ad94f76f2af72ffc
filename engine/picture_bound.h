#pragma once
// A picture's size, read from its first bytes before anything decodes it: a
// file of a few bytes can declare 12000 x 12000 pixels, and a decoder would
// ask for gigabytes. The bound comes from the largest shipped picture (a full
// screen, 1080 x 1920) with room to spare: four times its pixels, and no side
// longer than 4096.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kMostPictureSide = 4096;
inline constexpr int64_t kMostPicturePixels = 4 * 1080 * 1920;
// Enough of a file's start for every header read here.
inline constexpr size_t kPictureHeadBytes = 30;

struct PictureSize {
    int64_t width = 0, height = 0;
};

// The size a WebP (lossy, lossless or extended) or PNG file declares; nullopt for anything else.
std::optional<PictureSize> declaredPictureSize(std::string_view head);
// "" when head starts a WebP or PNG within the bound; else why it is not decoded.
std::string pictureSizeFault(std::string_view head);

}  // namespace engine
