#pragma once
// Worker threads that make pictures' pixels away from the main thread. Jobs
// are taken in the order given; a job the main thread needs at once is taken
// back and done there when no worker has begun it, and waited for when one
// has. Only the newest jobs are kept waiting: the pictures one tap away
// change with every tap, so an old request gives way to a new one.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sdl/picture_pixels.h"

namespace platform {

class PictureDecoder {
public:
    using Ticket = uint64_t;  // 0 is never a job
    struct Done {
        Ticket ticket = 0;
        Pixels pixels;
        bool dropped = false;  // given way to newer jobs; nothing was made
    };

    explicit PictureDecoder(int workers = defaultWorkers(), size_t maxWaiting = 16);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    static int defaultWorkers();

    Ticket submit(PixelJob job);
    // Moves what is finished (and dropped) since the last call into into, which is cleared first.
    void collect(std::vector<Done>& into);
    // The pixels of ticket now, made on this thread if no worker has begun it.
    // The ticket is not reported by collect afterwards.
    Pixels await(Ticket ticket);
    // Blocks until no job waits or runs (tests and benchmarks).
    void finish();
    bool idle() const;

private:
    struct Queued {
        Ticket ticket;
        PixelJob job;
    };
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;   // a job arrived, or stopping
    std::condition_variable landed_; // a job finished
    std::deque<Queued> waiting_;
    std::vector<Ticket> running_;
    std::vector<Done> done_;
    size_t maxWaiting_;
    Ticket next_ = 1;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace platform
