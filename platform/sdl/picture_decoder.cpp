#include "platform/sdl/picture_decoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

namespace platform {

int PictureDecoder::defaultWorkers() {
    // One core stays with the frame; two workers are plenty for a tap's pictures.
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 2);
}

PictureDecoder::PictureDecoder(int workers, size_t maxWaiting) : maxWaiting_(std::max<size_t>(1, maxWaiting)) {
    // Set up once here, not raced for by the workers' first loads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_WEBP);
    running_.reserve(static_cast<size_t>(workers));
    done_.reserve(32);
    for (int i = 0; i < std::max(1, workers); ++i) workers_.emplace_back([this] { work(); });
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

PictureDecoder::Ticket PictureDecoder::submit(PixelJob job) {
    Ticket ticket;
    {
        std::lock_guard lock(mutex_);
        ticket = next_++;
        waiting_.push_back({ticket, std::move(job)});
        if (waiting_.size() > maxWaiting_) {
            done_.push_back({waiting_.front().ticket, {}, true});
            waiting_.pop_front();
        }
    }
    wake_.notify_one();
    return ticket;
}

void PictureDecoder::collect(std::vector<Done>& into) {
    into.clear();
    std::lock_guard lock(mutex_);
    // Swapped, not copied: both vectors keep their room, so a quiet frame allocates nothing.
    std::swap(into, done_);
}

Pixels PictureDecoder::await(Ticket ticket) {
    std::unique_lock lock(mutex_);
    auto queued = std::find_if(waiting_.begin(), waiting_.end(), [&](const Queued& q) { return q.ticket == ticket; });
    if (queued != waiting_.end()) {
        PixelJob job = std::move(queued->job);
        waiting_.erase(queued);
        lock.unlock();
        return makePixels(job);
    }
    landed_.wait(lock, [&] { return std::find(running_.begin(), running_.end(), ticket) == running_.end(); });
    auto finished = std::find_if(done_.begin(), done_.end(), [&](const Done& d) { return d.ticket == ticket; });
    if (finished == done_.end()) return {};  // unknown, or already collected
    Pixels pixels = std::move(finished->pixels);
    done_.erase(finished);
    return pixels;
}

void PictureDecoder::finish() {
    std::unique_lock lock(mutex_);
    landed_.wait(lock, [&] { return waiting_.empty() && running_.empty(); });
}

bool PictureDecoder::idle() const {
    std::lock_guard lock(mutex_);
    return waiting_.empty() && running_.empty();
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (stopping_) break;
        Queued next = std::move(waiting_.front());
        waiting_.pop_front();
        running_.push_back(next.ticket);
        lock.unlock();
        Pixels pixels = makePixels(next.job);
        next.job = {};  // lets go of a rescale's source before the result is handed over
        lock.lock();
        std::erase(running_, next.ticket);
        done_.push_back({next.ticket, std::move(pixels), false});
        landed_.notify_all();
    }
    // SDL keeps an error message per thread, and frees it only in threads it made itself.
    lock.unlock();
    SDL_TLSCleanup();
}

}  // namespace platform
