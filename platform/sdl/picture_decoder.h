#pragma once
// Worker threads that make pictures' pixels away from the main thread. A job
// the frame being drawn needs goes before every job asked for ahead, the
// largest of them first; jobs asked for ahead are taken in the order given.
// A job the main thread needs at once is taken back and done there when no
// worker has begun it; while it waits for one a worker has begun, the main
// thread does the frame's other waiting jobs itself. Only the newest jobs
// asked for ahead are kept waiting: the pictures one tap away change with
// every tap, so an old request gives way to a new one.
//
// Pixel buffers are lent out with the pixels and given back once uploaded,
// and a few are kept for the next pictures, so that a warm decode maps no
// new memory; each thread keeps its own scratch for decoding at a file's own
// size (the main thread's from its second picture on). That working memory
// is bounded by the number of threads and of kept buffers, not by the
// cache's budget.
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

    // No workers (tests): a job is made only when awaited, and finish() must not be called.
    explicit PictureDecoder(int workers = defaultWorkers());
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    static int defaultWorkers();

    // now: the frame being drawn needs it; never given way.
    Ticket submit(PixelJob job, bool now = false);
    // A job asked for ahead is needed by this frame after all.
    void hurry(Ticket ticket);
    // Moves what is finished (and dropped) since the last call into into, which is cleared first.
    void collect(std::vector<Done>& into);
    // The pixels of ticket now, made on this thread if no worker has begun it.
    // The ticket is not reported by collect afterwards. Called by one thread only.
    Pixels await(Ticket ticket);
    // Pixels made on the calling thread (the one that calls await).
    Pixels makeHere(const PixelJob& job);
    // Pixels uploaded or no longer wanted: their buffer serves the next picture.
    void recycle(Pixels&& pixels);
    // Blocks until no job waits or runs (tests and benchmarks).
    void finish();

private:
    struct Queued {
        Ticket ticket;
        PixelJob job;
        bool now;
    };
    void work();
    void queueNow(Queued queued);  // lock held
    // Makes job's pixels with a kept buffer; the lock is not held.
    Pixels make(const PixelJob& job, DecodeScratch& scratch);
    PixelBuffer lend(size_t atLeastPixels);
    // Makes queued's pixels (taken off waiting_, lock held) and hands them to collect.
    void run(Queued queued, DecodeScratch& scratch, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_;   // a job arrived, or stopping
    std::condition_variable moved_;  // a job was begun or finished
    std::deque<Queued> waiting_;     // jobs for now first
    std::vector<Ticket> running_;
    std::vector<Done> done_;
    Ticket next_ = 1;
    bool stopping_ = false;

    std::mutex buffersMutex_;
    std::vector<PixelBuffer> kept_;  // buffers waiting for their next picture
    DecodeScratch hereScratch_;  // the main thread's

    std::vector<std::thread> workers_;
};

}  // namespace platform
