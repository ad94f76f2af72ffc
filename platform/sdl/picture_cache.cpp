#include "platform/sdl/picture_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

constexpr int kMaxSize = 4096;
// Uploaded ahead per frame: about two full-screen pictures, a few milliseconds on a software renderer.
constexpr size_t kUploadAheadBytes = 10u << 20;
// How far from the least recently used end a texture of the right size is looked for.
constexpr int kReclaimLook = 8;

// Within a pixel: rounding differs between asking ahead and drawing.
bool near(int width, int height, int wantWidth, int wantHeight) {
    return std::abs(width - wantWidth) <= 1 && std::abs(height - wantHeight) <= 1;
}

size_t pictureBytes(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string assetRoot, PictureDecoder& decoder, size_t budgetBytes)
    : renderer_(renderer), assetRoot_(std::move(assetRoot)), most_(budgetBytes), budget_(budgetBytes), decoder_(decoder) {
    mismatched_.reserve(64);
    asked_.reserve(64);
    ready_.reserve(32);
    landed_.reserve(32);
}

PictureCache::~PictureCache() {
    for (auto& [name, e] : entries_)
        if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
}

PictureCache::Entry& PictureCache::entry(const std::string& name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return it->second;
    Entry& e = entries_[name];
    e.name = name;
    e.file = findPictureFile(assetRoot_, name);
    return e;
}

void PictureCache::toFront(Entry& e) {
    if (head_ == &e) return;
    // Out of its place (or not yet listed), then in at the head.
    if (e.newer) e.newer->older = e.older;
    if (e.older) e.older->newer = e.newer;
    if (tail_ == &e) tail_ = e.newer;
    e.newer = nullptr;
    e.older = head_;
    if (head_) head_->newer = &e;
    head_ = &e;
    if (!tail_) tail_ = &e;
}

bool PictureCache::holds(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return false;
    const Entry& e = it->second;
    return e.pending || e.picture.texture || e.pixels.made();
}

const Picture* PictureCache::get(const std::string& name, int pixelWidth, int pixelHeight) {
    Entry& e = entry(name);
    if (!e.file || e.failed) return nullptr;
    e.lastUsed = frame_;
    toFront(e);
    e.wantWidth = std::max(e.wantWidth, std::clamp(pixelWidth, 1, kMaxSize));
    e.wantHeight = std::max(e.wantHeight, std::clamp(pixelHeight, 1, kMaxSize));
    if (const Picture* p = showable(e)) return p;
    if (e.pending && !e.picture.texture) {
        // Needed now with nothing to show: the worker's job is waited for, or done here if not begun.
        PictureDecoder::Ticket ticket = e.pending;
        tickets_.erase(ticket);
        e.pending = 0;
        if (e.pendingAhead) ++stats_.waits;
        take(e, decoder_.await(ticket));
        if (e.failed) return nullptr;
        if (const Picture* p = showable(e)) return p;
    }
    if (e.picture.texture) {
        // Made for another size: drawn scaled for now, remade on a worker after this frame.
        if (!e.mismatched) {
            e.mismatched = true;
            mismatched_.push_back(&e);
        }
        return &e.picture;
    }
    take(e, decoder_.makeHere(jobFor(e, e.wantWidth, e.wantHeight)));
    if (e.failed) return nullptr;
    return showable(e);
}

void PictureCache::need(const std::string& name, int pixelWidth, int pixelHeight) {
    Entry& e = entry(name);
    if (!e.file || e.failed) return;
    e.wantWidth = std::max(e.wantWidth, std::clamp(pixelWidth, 1, kMaxSize));
    e.wantHeight = std::max(e.wantHeight, std::clamp(pixelHeight, 1, kMaxSize));
    // Ready, or drawn scaled this frame and remade after it.
    if (showable(e) || e.picture.texture) return;
    if (e.pending) {
        decoder_.hurry(e.pending);
        return;
    }
    submit(e, e.wantWidth, e.wantHeight, true);
}

void PictureCache::prepare(const std::string& name, int pixelWidth, int pixelHeight) {
    if (!ahead_) return;
    Entry& e = entry(name);
    if (!e.file || e.failed) return;
    toFront(e);  // next to be needed; unlike what is on screen, it may still give way to the budget
    if (e.pending) return;
    int w = std::clamp(pixelWidth, 1, kMaxSize), h = std::clamp(pixelHeight, 1, kMaxSize);
    const bool shown = e.wantWidth > 0;  // since the window last changed: at the size it was shown at
    if (shown) w = e.wantWidth, h = e.wantHeight;
    if (e.picture.texture && (shown || near(e.picture.width, e.picture.height, w, h))) return;
    if (e.pixels.made() && near(e.pixels.width, e.pixels.height, w, h)) return;
    if (e.askWidth == 0) asked_.push_back(&e);
    e.askWidth = w;
    e.askHeight = h;
    e.askedIn = lastAsk_ = tick_;
}

void PictureCache::quietFrame() { passAsks(); }

// At the end of each frame: asks wait while newer ones come, which drop them.
void PictureCache::passAsks() {
    if (lastAsk_ != tick_) {
        sendAsks();
    } else {
        size_t kept = 0;
        for (Entry* e : asked_) {
            if (e->askedIn == tick_) {
                asked_[kept++] = e;
            } else {
                e->askWidth = e->askHeight = 0;
            }
        }
        asked_.resize(kept);
    }
    ++tick_;
}

void PictureCache::sendAsks() {
    for (Entry* e : asked_) {
        const int w = e->askWidth, h = e->askHeight;
        e->askWidth = e->askHeight = 0;
        if (w == 0 || e->pending || e->failed) continue;  // let go since, or already on its way
        if (e->picture.texture && near(e->picture.width, e->picture.height, w, h)) continue;
        if (e->pixels.made() && near(e->pixels.width, e->pixels.height, w, h)) continue;
        submit(*e, w, h, false);
    }
    asked_.clear();
}

// The texture when it was made for the size wanted, uploading pixels made for it when they are ready.
const Picture* PictureCache::showable(Entry& e) {
    if (e.picture.texture && near(e.picture.width, e.picture.height, e.wantWidth, e.wantHeight)) return &e.picture;
    if (e.pixels.made() && near(e.pixels.width, e.pixels.height, e.wantWidth, e.wantHeight) && upload(e)) return &e.picture;
    return nullptr;
}

bool PictureCache::upload(Entry& e) {
    const Pixels& px = e.pixels;
    SDL_Texture* t = nullptr;
    if (e.picture.texture && e.picture.width == px.width && e.picture.height == px.height) t = e.picture.texture;
    const bool fresh = !t;
    // Filled on this thread from the worker's buffer, which then serves the next picture.
    if (fresh) t = reclaim(px.width, px.height);
    if (!t) t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, px.width, px.height);
    if (!t || SDL_UpdateTexture(t, nullptr, px.argb.data(), px.width * 4) != 0) {
        std::string why = SDL_GetError();
        if (fresh && t) SDL_DestroyTexture(t);
        dropPixels(e);
        if (!e.picture.texture) fail(e, why);
        return false;
    }
    if (fresh) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        dropTexture(e);
        e.picture = {t, px.width, px.height, px.opaque};
        textureBytes_ += pictureBytes(px.width, px.height);
    } else {
        e.picture.opaque = px.opaque;
    }
    dropPixels(e);
    ++stats_.uploads;
    return true;
}

// The texture of a picture that the budget would let go of anyway, when it
// is the size wanted: reused, it needs no fresh memory mapped and cleared.
SDL_Texture* PictureCache::reclaim(int width, int height) {
    if (bytes() + pictureBytes(width, height) <= budget_) return nullptr;
    int looked = 0;
    for (Entry* e = tail_; e && looked < kReclaimLook; e = e->newer, ++looked) {
        if (e->lastUsed + 1 >= frame_) break;  // on screen, and everything newer too
        if (e->picture.width != width || e->picture.height != height || !e->picture.texture) continue;
        SDL_Texture* t = e->picture.texture;
        textureBytes_ -= pictureBytes(width, height);
        e->picture = {nullptr, 0, 0, false};
        ++stats_.evictions;
        letGo(*e);
        return t;
    }
    return nullptr;
}

PixelJob PictureCache::jobFor(const Entry& e, int width, int height) const {
    return PixelJob{*e.file, width, height, e.aspect};
}

void PictureCache::submit(Entry& e, int width, int height, bool now) {
    e.pending = decoder_.submit(jobFor(e, width, height), now);
    e.pendingAhead = !now;
    tickets_[e.pending] = &e;
}

void PictureCache::take(Entry& e, Pixels&& pixels) {
    if (!pixels.error.empty()) {
        std::string why = std::move(pixels.error);
        decoder_.recycle(std::move(pixels));
        if (!e.picture.texture) fail(e, why);  // else the picture stays as it was made before
        return;
    }
    if (!pixels.made()) {  // the job gave way to newer ones
        decoder_.recycle(std::move(pixels));
        return;
    }
    dropPixels(e);
    e.aspect = pixels.aspect;
    e.pixels = std::move(pixels);
    pixelBytes_ += e.pixels.bytes();
    ++stats_.decodes;
}

void PictureCache::dropPixels(Entry& e) {
    if (e.pixels.made()) pixelBytes_ -= e.pixels.bytes();
    decoder_.recycle(std::move(e.pixels));
    e.pixels = Pixels{};
}

void PictureCache::dropTexture(Entry& e) {
    if (!e.picture.texture) return;
    SDL_DestroyTexture(e.picture.texture);
    textureBytes_ -= pictureBytes(e.picture.width, e.picture.height);
    e.picture = {nullptr, 0, 0, false};
}

void PictureCache::fail(Entry& e, const std::string& why) {
    std::fprintf(stderr, "picture '%s' (%s) cannot be shown: %s\n", e.name.c_str(), e.file->path.c_str(), why.c_str());
    letGo(e);
    e.failed = true;
}

void PictureCache::letGo(Entry& e) {
    dropTexture(e);
    dropPixels(e);
    if (e.pending) {
        tickets_.erase(e.pending);  // its pixels are recycled when they land
        e.pending = 0;
    }
    e.askWidth = e.askHeight = 0;
    if (e.newer) e.newer->older = e.older;
    if (e.older) e.older->newer = e.newer;
    if (head_ == &e) head_ = e.older;
    if (tail_ == &e) tail_ = e.newer;
    e.newer = e.older = nullptr;
}

void PictureCache::absorb(size_t uploadBytes) {
    decoder_.collect(landed_);
    for (PictureDecoder::Done& done : landed_) {
        auto it = tickets_.find(done.ticket);
        if (it == tickets_.end()) {
            decoder_.recycle(std::move(done.pixels));
            continue;
        }
        Entry& e = *it->second;
        tickets_.erase(it);
        e.pending = 0;
        take(e, std::move(done.pixels));
        if (e.pixels.made()) ready_.push_back(&e);
    }
    landed_.clear();
    // Oldest first; what does not fit this frame waits for the next (or for get()).
    size_t uploaded = 0, kept = 0;
    for (Entry* e : ready_) {
        if (!e->pixels.made()) continue;  // uploaded by get(), or let go
        if (uploaded >= uploadBytes) {
            ready_[kept++] = e;
            continue;
        }
        uploaded += pictureBytes(e->pixels.width, e->pixels.height);
        bool onScreen = e->picture.texture && e->lastUsed + 1 >= frame_;
        if (upload(*e) && onScreen) improved_ = true;
    }
    ready_.resize(kept);
}

bool PictureCache::update() {
    absorb(kUploadAheadBytes);
    keepBudget(frame_ - 1);  // what landed while nothing was drawn counts too; the screen's pictures stay
    bool better = improved_;
    improved_ = false;
    return better;
}

void PictureCache::settle() {
    sendAsks();
    decoder_.finish();
    absorb(SIZE_MAX);
    keepBudget(frame_ - 1);
}

void PictureCache::resized() {
    for (auto& [name, e] : entries_) e.wantWidth = e.wantHeight = 0;
}

void PictureCache::fitBudget(int screenWidth, int screenHeight) {
    budget_ = std::min(most_, kScreensHeld * pictureBytes(std::max(1, screenWidth), std::max(1, screenHeight)));
}

// Pictures shown in frame keep (or later) stay, however far over.
void PictureCache::keepBudget(uint64_t keep) {
    for (Entry* e = tail_; e && bytes() > budget_;) {
        Entry* newer = e->newer;
        if (e->lastUsed < keep) {
            if (e->picture.texture || e->pixels.made()) ++stats_.evictions;
            letGo(*e);
        }
        e = newer;
    }
}

void PictureCache::endFrame() {
    absorb(0);
    // Shown scaled for want of one made for their size: remade first, before what was asked for ahead.
    for (Entry* e : mismatched_) {
        e->mismatched = false;
        if (e->pending || e->failed || e->wantWidth == 0 || !e->picture.texture) continue;
        if (e->pixels.made() && near(e->pixels.width, e->pixels.height, e->wantWidth, e->wantHeight)) continue;
        submit(*e, e->wantWidth, e->wantHeight, true);
    }
    mismatched_.clear();
    passAsks();
    keepBudget(frame_);
    ++frame_;
}

}  // namespace platform
