#pragma once
// Whole-process measurements for the window benchmarks, switched on by the
// environment so that a normal run pays nothing:
//   ONEROOM_STATS=FILE        write one JSON line to FILE at exit
//   ONEROOM_STATS_T0_NS=N     CLOCK_MONOTONIC of the process's launch, taken by the runner
//   ONEROOM_STATS_WARMUP=N    frames to leave out before the steady measurement (default 60)
// The bare SDL program in bench/ reports through the same code.
#include <sys/resource.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace platform {

class FrameStats {
public:
    // Null unless ONEROOM_STATS names a file.
    static std::unique_ptr<FrameStats> fromEnvironment() {
        const char* file = std::getenv("ONEROOM_STATS");
        if (!file || !*file) return nullptr;
        auto stats = std::make_unique<FrameStats>();
        stats->file_ = file;
        const char* t0 = std::getenv("ONEROOM_STATS_T0_NS");
        stats->launchNs_ = t0 && *t0 ? std::strtoll(t0, nullptr, 10) : monotonicNs();
        const char* warmup = std::getenv("ONEROOM_STATS_WARMUP");
        if (warmup && *warmup) stats->warmup_ = std::atoi(warmup);
        return stats;
    }

    // After each frame; drawn: pictures, panels and texts on screen in that
    // frame; decoded: pictures decoded so far.
    void frame(int drawn, uint64_t decoded) {
        ++frames_;
        if (frames_ == 1) firstFrameNs_ = monotonicNs() - launchNs_;
        if (frames_ == warmup_) {
            cpuStartNs_ = cpuNs();
            wallStartNs_ = monotonicNs();
            decodedStart_ = decoded;
        }
        if (frames_ > warmup_) drawn_ += drawn;
        decoded_ = decoded;
    }

    ~FrameStats() {
        std::FILE* out = std::fopen(file_.c_str(), "w");
        if (!out) return;
        int64_t steady = frames_ > warmup_ ? frames_ - warmup_ : 0;
        double cpuMs = steady ? static_cast<double>(cpuNs() - cpuStartNs_) / 1e6 / static_cast<double>(steady) : 0;
        double wallMs = steady ? static_cast<double>(monotonicNs() - wallStartNs_) / 1e6 / static_cast<double>(steady) : 0;
        rusage use{};
        getrusage(RUSAGE_SELF, &use);
        std::fprintf(out,
                     "{\"first_frame_ms\": %.2f, \"frames\": %lld, \"steady_frames\": %lld, \"cpu_ms_per_frame\": %.4f, "
                     "\"wall_ms_per_frame\": %.3f, \"drawn_per_frame\": %.1f, \"decodes_per_frame\": %.2f, "
                     "\"peak_rss_mb\": %.1f}\n",
                     static_cast<double>(firstFrameNs_) / 1e6, static_cast<long long>(frames_),
                     static_cast<long long>(steady), cpuMs, wallMs,
                     steady ? static_cast<double>(drawn_) / static_cast<double>(steady) : 0.0,
                     steady ? static_cast<double>(decoded_ - decodedStart_) / static_cast<double>(steady) : 0.0,
                     static_cast<double>(use.ru_maxrss) / 1024.0);
        std::fclose(out);
    }

private:
    static int64_t clockNs(clockid_t clock) {
        timespec t{};
        clock_gettime(clock, &t);
        return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    static int64_t monotonicNs() { return clockNs(CLOCK_MONOTONIC); }
    // Every thread of the process: the mixer's and the driver's count too.
    static int64_t cpuNs() { return clockNs(CLOCK_PROCESS_CPUTIME_ID); }

    std::string file_;
    int64_t launchNs_ = 0, firstFrameNs_ = 0, cpuStartNs_ = 0, wallStartNs_ = 0;
    int64_t frames_ = 0, drawn_ = 0;
    uint64_t decoded_ = 0, decodedStart_ = 0;
    int warmup_ = 60;
};

}  // namespace platform
