#include "platform/sdl/picture_decoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

namespace platform {

namespace {

// Buffers kept between pictures: about what a frame uploads ahead, and one being filled.
constexpr size_t kKeptBuffers = 4;
// Jobs asked for ahead kept waiting: a few taps' worth.
constexpr size_t kMaxWaiting = 16;

constexpr auto askedAhead = [](const auto& queued) { return !queued.now; };

}  // namespace

int PictureDecoder::defaultWorkers() {
    // One core stays with the frame; two workers are plenty for a tap's pictures.
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 2);
}

PictureDecoder::PictureDecoder(int workers) {
    // The first picture made here is the first frame's, in a process whose
    // memory is all still cold: libwebp scales it as it decodes rather than
    // map a scratch the size of the file first. After it, a scratch is worth
    // its memory here as on the workers.
    hereScratch_.roomy = false;
    // Set up once here, not raced for by the workers' first loads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
    running_.reserve(static_cast<size_t>(std::max(1, workers)));
    done_.reserve(32);
    kept_.reserve(kKeptBuffers);
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

PictureDecoder::Ticket PictureDecoder::submit(PixelJob job, bool now) {
    Ticket ticket;
    {
        std::lock_guard lock(mutex_);
        ticket = next_++;
        if (now) {
            queueNow({ticket, std::move(job), true});
        } else {
            waiting_.push_back({ticket, std::move(job), false});
            // The oldest asked for ahead gives way; jobs for now never do.
            if (static_cast<size_t>(std::count_if(waiting_.begin(), waiting_.end(), askedAhead)) > kMaxWaiting) {
                auto oldest = std::find_if(waiting_.begin(), waiting_.end(), askedAhead);
                done_.push_back({oldest->ticket, {}, true});
                waiting_.erase(oldest);
            }
        }
    }
    wake_.notify_one();
    return ticket;
}

void PictureDecoder::hurry(Ticket ticket) {
    std::lock_guard lock(mutex_);
    auto queued = std::find_if(waiting_.begin(), waiting_.end(), [&](const Queued& q) { return q.ticket == ticket; });
    if (queued == waiting_.end() || queued->now) return;
    Queued moved = std::move(*queued);
    moved.now = true;
    waiting_.erase(queued);
    queueNow(std::move(moved));
}

// Before every job asked for ahead, and among the frame's the largest first:
// the frame waits for its slowest picture, so that one starts soonest.
void PictureDecoder::queueNow(Queued queued) {
    const auto area = [](const Queued& q) { return static_cast<int64_t>(q.job.width) * q.job.height; };
    auto at = std::find_if(waiting_.begin(), waiting_.end(),
                           [&](const Queued& q) { return !q.now || area(q) < area(queued); });
    waiting_.insert(at, std::move(queued));
}

void PictureDecoder::collect(std::vector<Done>& into) {
    into.clear();
    std::lock_guard lock(mutex_);
    // Swapped, not copied: both vectors keep their room, so a quiet frame allocates nothing.
    std::swap(into, done_);
}

Pixels PictureDecoder::await(Ticket ticket) {
    std::unique_lock lock(mutex_);
    for (;;) {
        auto queued = std::find_if(waiting_.begin(), waiting_.end(), [&](const Queued& q) { return q.ticket == ticket; });
        if (queued != waiting_.end()) {
            PixelJob job = std::move(queued->job);
            waiting_.erase(queued);
            lock.unlock();
            return makeHere(job);
        }
        if (std::find(running_.begin(), running_.end(), ticket) == running_.end()) break;
        // A worker has it: meanwhile this thread makes the frame's next picture rather than idle.
        if (!waiting_.empty() && waiting_.front().now) {
            Queued next = std::move(waiting_.front());
            waiting_.pop_front();
            run(std::move(next), hereScratch_, lock);
            continue;
        }
        moved_.wait(lock);
    }
    auto finished = std::find_if(done_.begin(), done_.end(), [&](const Done& d) { return d.ticket == ticket; });
    if (finished == done_.end()) return {};  // unknown, or already collected
    Pixels pixels = std::move(finished->pixels);
    done_.erase(finished);
    return pixels;
}

void PictureDecoder::run(Queued queued, DecodeScratch& scratch, std::unique_lock<std::mutex>& lock) {
    running_.push_back(queued.ticket);
    lock.unlock();
    Pixels pixels = make(queued.job, scratch);
    lock.lock();
    std::erase(running_, queued.ticket);
    done_.push_back({queued.ticket, std::move(pixels), false});
    moved_.notify_all();
}

Pixels PictureDecoder::makeHere(const PixelJob& job) { return make(job, hereScratch_); }

Pixels PictureDecoder::make(const PixelJob& job, DecodeScratch& scratch) {
    Pixels pixels;
    pixels.argb = lend(static_cast<size_t>(job.width) * static_cast<size_t>(job.height));
    makePixels(job, scratch, pixels);
    scratch.roomy = true;  // after the main thread's first picture (see the constructor)
    return pixels;
}

PixelBuffer PictureDecoder::lend(size_t atLeastPixels) {
    std::lock_guard lock(buffersMutex_);
    if (kept_.empty()) return {};
    // The smallest that fits; else the largest, to grow the least.
    auto before = [&](const PixelBuffer& a, const PixelBuffer& b) {
        bool aFits = a.size() >= atLeastPixels, bFits = b.size() >= atLeastPixels;
        if (aFits != bFits) return aFits;
        return aFits ? a.size() < b.size() : a.size() > b.size();
    };
    auto best = std::min_element(kept_.begin(), kept_.end(), before);
    PixelBuffer buffer = std::move(*best);
    kept_.erase(best);
    return buffer;
}

void PictureDecoder::recycle(Pixels&& pixels) {
    if (pixels.argb.size() == 0) return;
    std::lock_guard lock(buffersMutex_);
    if (kept_.size() < kKeptBuffers) kept_.push_back(std::move(pixels.argb));
}

void PictureDecoder::finish() {
    std::unique_lock lock(mutex_);
    moved_.wait(lock, [&] { return waiting_.empty() && running_.empty(); });
}

void PictureDecoder::work() {
    DecodeScratch scratch;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (stopping_) break;
        Queued next = std::move(waiting_.front());
        waiting_.pop_front();
        run(std::move(next), scratch, lock);
    }
    // SDL keeps an error message per thread, and frees it only in threads it made itself.
    lock.unlock();
    SDL_TLSCleanup();
}

}  // namespace platform
