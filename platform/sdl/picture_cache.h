#pragma once
// Pictures by asset name, each uploaded as a texture made at the size it is
// shown, so that drawing copies pixels rather than scaling them every frame,
// and SVGs stay crisp on high-density screens. Pixels are made on the
// decoder's worker threads: ahead of need for the pictures one tap away
// (prepare), and the pictures a frame needs that are not ready (need) before
// everything asked for ahead. What a frame asks for ahead goes to the workers
// at the end of the next frame that asks for nothing new: the frame's own
// pictures go first, and the neighbours of a view gone by the next frame
// (a view changing every frame) are never made. Pixels made ahead
// are uploaded in the frames before they are needed, a few a frame, so the
// frame that first shows them only draws; then their buffer serves the next
// picture. No decoded copy is kept: a new window size decodes the file again
// at the new size, on a worker, the old texture drawn scaled meanwhile.
// Textures and pixels waiting to upload stay within one budget in bytes; past
// it the pictures used longest ago are let go, and decoded again when next
// asked for. Tints are the drawer's business (colour and alpha modulation).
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
    // At most this many screens of pictures, whatever the window's size (fitBudget).
    static constexpr size_t kScreensHeld = 16;

    // The decoder outlives the cache (a lost renderer makes a new cache, not new workers).
    PictureCache(SDL_Renderer* renderer, std::string assetRoot, PictureDecoder& decoder,
                 size_t budgetBytes = kDefaultBudget);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture for name, for drawing at pixelWidth × pixelHeight now: never
    // a hole while its file can be read, though until a better one is made it
    // may be one made for another size. Null when the name has no picture
    // file (or the file cannot be read).
    const Picture* get(const std::string& name, int pixelWidth, int pixelHeight);
    // The frame about to be drawn will get this picture: when it is not
    // ready, the workers start on it before anything asked for ahead, and get
    // then waits for it (or makes it, if no worker has begun).
    void need(const std::string& name, int pixelWidth, int pixelHeight);
    // The picture may be shown soon at this size: its pixels are made on a
    // worker, unless the next frame asks for others instead.
    void prepare(const std::string& name, int pixelWidth, int pixelHeight);
    // Once a drawn frame: pictures shown at a new size are remade, what was
    // asked for ahead moves on, the budget is kept.
    void endFrame();
    // Once a frame not drawn (nothing changed on screen): what was asked for ahead moves on.
    void quietFrame();
    // The window changed size: pictures are remade at the sizes they are next shown at.
    void resized();
    // The budget for a screen of this many pixels: kScreensHeld screens of
    // pictures, within the budget given (a phone-sized screen fills that).
    void fitBudget(int screenWidth, int screenHeight);
    // Takes in what the workers finished; true when a picture on screen can
    // now be drawn better than it was (the frame is worth drawing again).
    bool update();

    // Benchmarks switch making ahead off to measure without it.
    void decodeAhead(bool on) { ahead_ = on; }
    // Waits for the workers to finish everything asked of them, and takes it in (tests, benchmarks).
    void settle();

    struct Stats {
        uint64_t decodes = 0;    // files read (or SVGs rasterised)
        uint64_t uploads = 0;
        uint64_t waits = 0;      // a frame needed a picture a worker had been asked for
        uint64_t evictions = 0;  // pictures let go whole to keep the budget
    };
    const Stats& stats() const { return stats_; }
    // Whether name's pixels or texture are held, or being made.
    bool holds(const std::string& name) const;
    // Textures, and pixels made but not yet uploaded.
    size_t bytes() const { return textureBytes_ + pixelBytes_; }
    size_t budget() const { return budget_; }

private:
    struct Entry {
        std::string name;
        std::optional<PictureFile> file;  // none: the name has no picture
        bool failed = false;              // reported once, then drawn as missing
        Pixels pixels;                    // made for the shown size, not yet uploaded
        Picture picture{nullptr, 0, 0, false};
        float aspect = 0;
        int wantWidth = 0, wantHeight = 0;  // the largest size it was shown at since the last resize
        int askWidth = 0, askHeight = 0;    // asked for ahead at, until sent to the workers
        uint64_t askedIn = 0;               // the tick it was last asked for in
        PictureDecoder::Ticket pending = 0;
        bool pendingAhead = false;  // the pending job was asked for ahead, not by a frame
        bool mismatched = false;  // shown at a size it was not made for this frame
        uint64_t lastUsed = 0;   // the frame it was last shown in
        Entry* newer = nullptr;  // the recency list (shown or asked for ahead): most recent at head_
        Entry* older = nullptr;
    };

    Entry& entry(const std::string& name);
    void toFront(Entry& e);
    void take(Entry& e, Pixels&& pixels);
    void dropPixels(Entry& e);
    void dropTexture(Entry& e);
    const Picture* showable(Entry& e);
    bool upload(Entry& e);
    SDL_Texture* reclaim(int width, int height);
    PixelJob jobFor(const Entry& e, int width, int height) const;
    void submit(Entry& e, int width, int height, bool now);
    void letGo(Entry& e);
    void fail(Entry& e, const std::string& why);
    void absorb(size_t uploadBytes);
    void passAsks();
    void sendAsks();
    void keepBudget(uint64_t keep);

    SDL_Renderer* renderer_;
    std::string assetRoot_;
    size_t most_;  // the budget given
    size_t budget_;
    size_t textureBytes_ = 0;
    size_t pixelBytes_ = 0;
    uint64_t frame_ = 1;
    bool ahead_ = true;
    bool improved_ = false;
    Stats stats_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<PictureDecoder::Ticket, Entry*> tickets_;
    std::vector<Entry*> mismatched_;
    std::vector<Entry*> asked_;  // asked for ahead, not yet sent to the workers
    uint64_t tick_ = 1;          // every frame, drawn or not
    uint64_t lastAsk_ = 0;       // the tick something was last asked for in
    std::vector<Entry*> ready_;  // pixels made ahead, to upload before they are shown
    std::vector<PictureDecoder::Done> landed_;
    Entry* head_ = nullptr;
    Entry* tail_ = nullptr;
    PictureDecoder& decoder_;
};

}  // namespace platform
