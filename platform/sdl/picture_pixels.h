#pragma once
// Making a picture's pixels: reading its file, decoding it (WebP straight
// through libwebp, other bitmaps through SDL_image) or rasterising an SVG,
// then scaling it to the size it is shown at. Safe on any thread; nothing
// here touches the renderer. The buffers written are the caller's and are
// used again picture after picture, so a warm decode allocates no pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/picture_files.h"

namespace platform {

// What to make: the file's pictures at width × height.
struct PixelJob {
    PictureFile file;
    int width = 0, height = 0;
    float aspect = 0;  // an SVG's width over height, when already known
};

// Room for pixels that grows without being cleared (whatever fills it writes
// every pixel) and never shrinks, so that the next picture finds it ready.
class PixelBuffer {
public:
    uint32_t* data() const { return data_.get(); }
    size_t size() const { return size_; }  // in pixels
    void reserve(size_t pixels) {
        if (pixels <= size_) return;
        data_ = std::make_unique_for_overwrite<uint32_t[]>(pixels);
        size_ = pixels;
    }

private:
    std::unique_ptr<uint32_t[]> data_;
    size_t size_ = 0;
};

// width × height pixels of 32-bit ARGB, rows packed, at the start of argb.
struct Pixels {
    PixelBuffer argb;
    int width = 0, height = 0;
    bool opaque = false;  // no transparent pixel: may be copied without blending
    float aspect = 0;
    std::string error;  // set when nothing could be made
    bool made() const { return width > 0 && error.empty(); }
    size_t bytes() const { return argb.size() * sizeof(uint32_t); }
};

// What a thread's decodes borrow for the length of one job: the file's bytes,
// and the picture at its own size when it is shown at another. Without room
// for that (roomy off), libwebp scales as it decodes: slower per pixel, but
// it maps no picture-sized memory, which costs more than the scaling while
// that memory is still cold.
struct DecodeScratch {
    std::vector<char> file;
    PixelBuffer full;
    bool roomy = true;
};

// Fills into with job's pixels (into.argb's storage reused), or sets into.error.
void makePixels(const PixelJob& job, DecodeScratch& scratch, Pixels& into);

}  // namespace platform
