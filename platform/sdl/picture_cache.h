#pragma once
// Pictures by asset name, each uploaded as a texture made at the size it is
// shown, so that drawing copies pixels rather than scaling them every frame,
// and SVGs stay crisp on high-density screens. Pixels are made on the
// decoder's worker threads: ahead of need for the pictures one tap away
// (prepare), at once for a picture needed now that is not ready. Each
// picture keeps its decoded pixels, so that a new window size rescales it
// (on a worker, the old texture drawn meanwhile) instead of decoding again.
// Pixels made ahead are uploaded in the frames before they are needed, a few
// a frame, so the frame that first shows them only draws. Decoded pixels and
// textures together stay within one budget in bytes; past it the pictures
// used longest ago first give up their kept pixels (a resize then decodes
// them again), then are let go whole, and decoded again when next asked for.
// Tints are the drawer's business (colour and alpha modulation).
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/picture_files.h"

namespace platform {

struct Picture {
    SDL_Texture* texture;
    int width, height;
    bool opaque;  // no transparent pixel: may be copied without blending
};

class PictureCache {
public:
    static constexpr size_t kDefaultBudget = 64u << 20;

    PictureCache(SDL_Renderer* renderer, std::string assetRoot, size_t budgetBytes = kDefaultBudget,
                 int workers = PictureDecoder::defaultWorkers());
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture for name, for drawing at pixelWidth × pixelHeight now: never
    // a hole while its file can be read, though until a better one is made it
    // may be one made for another size. Null when the name has no picture
    // file (or the file cannot be read).
    const Picture* get(const std::string& name, int pixelWidth, int pixelHeight);
    // The picture may be shown soon at this size: its pixels are made on a worker.
    void prepare(const std::string& name, int pixelWidth, int pixelHeight);
    // Once a drawn frame: pictures shown at a new size are remade, the budget is kept.
    void endFrame();
    // The window changed size: pictures are remade at the sizes they are next shown at.
    void resized();
    // Takes in what the workers finished; true when a picture on screen can
    // now be drawn better than it was (the frame is worth drawing again).
    bool update();

    // Benchmarks switch making ahead off to measure without it.
    void decodeAhead(bool on) { ahead_ = on; }
    // Waits for the workers to finish everything asked of them, and takes it in (tests, benchmarks).
    void settle();

    struct Stats {
        uint64_t decodes = 0;    // files read (or SVGs rasterised)
        uint64_t rescales = 0;   // pixels scaled from kept ones
        uint64_t uploads = 0;
        uint64_t waits = 0;      // a frame needed a picture a worker had been asked for
        uint64_t evictions = 0;  // pictures let go whole to keep the budget
        uint64_t sourcesLetGo = 0;  // kept pixels let go, the texture kept
    };
    const Stats& stats() const { return stats_; }
    // Whether name's pixels or texture are held, or being made.
    bool holds(const std::string& name) const;
    size_t bytes() const { return bytes_; }
    size_t budget() const { return budget_; }

private:
    struct Entry {
        std::string name;
        std::optional<PictureFile> file;  // none: the name has no picture
        bool failed = false;              // reported once, then drawn as missing
        SurfaceRef source;                // decoded pixels, kept for rescaling
        SurfaceRef sized;                 // made for the shown size, not yet uploaded
        Picture picture{nullptr, 0, 0, false};
        bool opaque = false;
        float aspect = 0;
        int wantWidth = 0, wantHeight = 0;  // the largest size it was shown at since the last resize
        PictureDecoder::Ticket pending = 0;
        bool mismatched = false;  // shown at a size it was not made for this frame
        uint64_t lastUsed = 0;   // the frame it was last shown in
        Entry* newer = nullptr;  // the recency list (shown or asked for ahead): most recent at head_
        Entry* older = nullptr;
    };

    Entry& entry(const std::string& name);
    void toFront(Entry& e);
    size_t held(const Entry& e) const;
    void take(Entry& e, Pixels&& pixels);
    const Picture* showable(Entry& e);
    bool upload(Entry& e);
    PixelJob jobFor(const Entry& e, int width, int height) const;
    void makeNow(Entry& e);
    void submit(Entry& e, int width, int height);
    void letGo(Entry& e);
    void fail(Entry& e, const std::string& why);
    void absorb(size_t uploadBytes);
    void keepBudget(uint64_t keep);

    SDL_Renderer* renderer_;
    std::string assetRoot_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t frame_ = 1;
    bool ahead_ = true;
    bool improved_ = false;
    Stats stats_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<PictureDecoder::Ticket, Entry*> tickets_;
    std::vector<Entry*> mismatched_;
    std::vector<Entry*> ready_;  // pixels made ahead, to upload before they are shown
    std::vector<PictureDecoder::Done> landed_;
    Entry* head_ = nullptr;
    Entry* tail_ = nullptr;
    PictureDecoder decoder_;  // last: its workers stop before the entries go
};

}  // namespace platform
