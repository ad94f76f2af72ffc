#include "platform/sdl/picture_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

constexpr int kMaxSize = 4096;
// An SVG's raster serves sizes up to this much larger than itself; beyond, it is drawn again.
constexpr float kRegrow = 1.15f;
// Uploaded ahead per frame: about two full-screen pictures, a few milliseconds on a software renderer.
constexpr size_t kUploadAheadBytes = 10u << 20;

// Within a pixel: rounding differs between asking ahead and drawing.
bool near(int width, int height, int wantWidth, int wantHeight) {
    return std::abs(width - wantWidth) <= 1 && std::abs(height - wantHeight) <= 1;
}

size_t textureBytes(const Picture& p) { return p.texture ? static_cast<size_t>(p.width) * p.height * 4 : 0; }

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string assetRoot, size_t budgetBytes, int workers)
    : renderer_(renderer), assetRoot_(std::move(assetRoot)), budget_(budgetBytes), decoder_(workers) {
    mismatched_.reserve(64);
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

size_t PictureCache::held(const Entry& e) const {
    size_t sized = e.sized && e.sized != e.source ? surfaceBytes(e.sized.get()) : 0;
    return surfaceBytes(e.source.get()) + sized + textureBytes(e.picture);
}

bool PictureCache::holds(const std::string& name) const {
    auto it = entries_.find(name);
    return it != entries_.end() && (it->second.pending || held(it->second) > 0);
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
        ++stats_.waits;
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
    makeNow(e);
    if (e.failed) return nullptr;
    return showable(e);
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
    if (e.sized && near(e.sized->w, e.sized->h, w, h)) return;
    submit(e, w, h);
}

// The texture when it was made for the size wanted, uploading pixels made for it when they are ready.
const Picture* PictureCache::showable(Entry& e) {
    if (e.picture.texture && near(e.picture.width, e.picture.height, e.wantWidth, e.wantHeight)) return &e.picture;
    if (e.sized && near(e.sized->w, e.sized->h, e.wantWidth, e.wantHeight) && upload(e)) return &e.picture;
    return nullptr;
}

bool PictureCache::upload(Entry& e) {
    const size_t before = held(e);
    SDL_Surface* s = e.sized.get();
    // Created and filled directly: nothing here writes to pixels a worker may be reading.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (!t || SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) != 0) {
        std::string why = SDL_GetError();
        if (t) SDL_DestroyTexture(t);
        e.sized = nullptr;
        bytes_ = bytes_ - before + held(e);
        if (!e.picture.texture) fail(e, why);
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    e.picture = {t, s->w, s->h, e.opaque};
    e.sized = nullptr;
    bytes_ = bytes_ - before + held(e);
    ++stats_.uploads;
    return true;
}

// A job for width × height: from the kept pixels when they serve, else from the file.
PixelJob PictureCache::jobFor(const Entry& e, int width, int height) const {
    PixelJob job{*e.file, width, height, nullptr, e.aspect};
    bool serves = e.source && (!e.file->vector || (static_cast<float>(e.source->w) * kRegrow >= static_cast<float>(width) &&
                                                   static_cast<float>(e.source->h) * kRegrow >= static_cast<float>(height)));
    if (serves) job.from = e.source;
    return job;
}

void PictureCache::submit(Entry& e, int width, int height) {
    e.pending = decoder_.submit(jobFor(e, width, height));
    tickets_[e.pending] = &e;
}

void PictureCache::makeNow(Entry& e) { take(e, makePixels(jobFor(e, e.wantWidth, e.wantHeight))); }

void PictureCache::take(Entry& e, Pixels&& pixels) {
    if (!pixels.error.empty()) {
        if (!e.picture.texture && !e.source) fail(e, pixels.error);
        return;
    }
    if (!pixels.sized) return;  // the job gave way to newer ones
    const size_t before = held(e);
    if (pixels.readFile()) {
        e.source = std::move(pixels.source);
        e.opaque = pixels.opaque;
        e.aspect = pixels.aspect;
        ++stats_.decodes;
    } else {
        ++stats_.rescales;
    }
    e.sized = std::move(pixels.sized);
    bytes_ = bytes_ - before + held(e);
}

void PictureCache::fail(Entry& e, const std::string& why) {
    std::fprintf(stderr, "picture '%s' (%s) cannot be shown: %s\n", e.name.c_str(), e.file->path.c_str(), why.c_str());
    letGo(e);
    e.failed = true;
}

void PictureCache::letGo(Entry& e) {
    const size_t before = held(e);
    if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
    e.picture = {nullptr, 0, 0, false};
    e.source = nullptr;
    e.sized = nullptr;
    bytes_ -= before;
    if (e.pending) {
        tickets_.erase(e.pending);  // its pixels are dropped when they land
        e.pending = 0;
    }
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
        if (it == tickets_.end()) continue;
        Entry& e = *it->second;
        tickets_.erase(it);
        e.pending = 0;
        take(e, std::move(done.pixels));
        if (e.sized) ready_.push_back(&e);
    }
    landed_.clear();
    // Oldest first; what does not fit this frame waits for the next (or for get()).
    size_t uploaded = 0, kept = 0;
    for (Entry* e : ready_) {
        if (!e->sized) continue;  // uploaded by get(), or let go
        if (uploaded >= uploadBytes) {
            ready_[kept++] = e;
            continue;
        }
        uploaded += surfaceBytes(e->sized.get());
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
    decoder_.finish();
    absorb(SIZE_MAX);
    keepBudget(frame_ - 1);
}

void PictureCache::resized() {
    for (auto& [name, e] : entries_) e.wantWidth = e.wantHeight = 0;
}

// Pictures shown in frame keep (or later) stay, however far over.
void PictureCache::keepBudget(uint64_t keep) {
    // Kept pixels first: a picture off screen keeps its texture a while longer.
    for (Entry* e = tail_; e && bytes_ > budget_; e = e->newer) {
        if (e->lastUsed >= keep || !e->source || !e->picture.texture) continue;
        const size_t before = held(*e);
        e->source = nullptr;
        if (e->sized) e->sized = nullptr;
        bytes_ = bytes_ - before + held(*e);
        ++stats_.sourcesLetGo;
    }
    for (Entry* e = tail_; e && bytes_ > budget_;) {
        Entry* newer = e->newer;
        if (e->lastUsed < keep) {
            if (held(*e) > 0) ++stats_.evictions;
            letGo(*e);
        }
        e = newer;
    }
}

void PictureCache::endFrame() {
    absorb(0);
    for (Entry* e : mismatched_) {
        e->mismatched = false;
        if (e->pending || e->failed || e->wantWidth == 0 || !e->picture.texture) continue;
        if (e->sized && near(e->sized->w, e->sized->h, e->wantWidth, e->wantHeight)) continue;
        submit(*e, e->wantWidth, e->wantHeight);
    }
    mismatched_.clear();
    keepBudget(frame_);
    ++frame_;
}

}  // namespace platform
