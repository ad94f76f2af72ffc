#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sqlite/sqlite_preferences.h"

namespace {

namespace fs = std::filesystem;

// A commit's cost is its fsync, which tmpfs would hide; /var/tmp is on a real
// disk on ordinary systems. ONEROOM_BENCH_DIR picks another place.
class ScratchDir {
public:
    ScratchDir() {
        const char* chosen = std::getenv("ONEROOM_BENCH_DIR");
        std::string pattern = (fs::path(chosen ? chosen : "/var/tmp") / "oneroom-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    bool ok() const { return !path_.empty(); }
    std::string database() const { return (path_ / "prefs.db").string(); }

private:
    fs::path path_;
};

const std::vector<std::string>& flagKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        for (int i = 0; i < 256; ++i) {
            char key[16];
            std::snprintf(key, sizeof key, "flag%03d", i);
            out.push_back(key);
        }
        return out;
    }();
    return keys;
}

// Any log line means the store fell back or failed, and the numbers would lie.
struct LogWatch {
    bool logged = false;
    engine::PrefsLog sink() {
        return [this](const std::string& line) {
            logged = true;
            std::fprintf(stderr, "%s\n", line.c_str());
        };
    }
};

void writeSavedFlags(const std::string& path, LogWatch& log) {
    auto prefs = platform::makeSqlitePreferences(path, log.sink());
    for (const auto& key : flagKeys()) prefs->setInt(key, 1);
}

// Saves of all 256 flag keys, one a frame, each with its commit: valueOf(flag,
// generation) is what the save writes; generation 0 is the file as it starts.
template <class ValueOf>
void saveFrames(benchmark::State& state, ValueOf valueOf) {
    ScratchDir dir;
    if (!dir.ok()) return state.SkipWithError("no scratch directory");
    LogWatch log;
    auto prefs = platform::makeSqlitePreferences(dir.database(), log.sink());
    int generation = 0;
    auto save = [&] {
        for (size_t flag = 0; flag < flagKeys().size(); ++flag) prefs->setInt(flagKeys()[flag], valueOf(flag, generation));
        prefs->commit();
    };
    save();
    for (auto _ : state) {
        ++generation;
        save();
    }
    if (log.logged) state.SkipWithError("the store logged an error");
}

// Every value flips at every save: the most a save can write.
void BM_SaveCommit256(benchmark::State& state) {
    saveFrames(state, [](size_t, int generation) { return generation & 1; });
}
BENCHMARK(BM_SaveCommit256)->Unit(benchmark::kMillisecond);

// The saved game as the game writes it: all 256 keys, of which one differs from
// the file. Measured beside BM_PageWriteSync, the floor any durable write pays.
void BM_SaveOneChanged(benchmark::State& state) {
    saveFrames(state, [](size_t flag, int generation) { return flag == 42 ? generation & 1 : 0; });
}
BENCHMARK(BM_SaveOneChanged)->Unit(benchmark::kMillisecond);

// One 4 KiB page written into a file and synced, on the same disk as the store.
void BM_PageWriteSync(benchmark::State& state) {
    ScratchDir dir;
    if (!dir.ok()) return state.SkipWithError("no scratch directory");
    int fd = ::open((dir.database() + ".page").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return state.SkipWithError("cannot create the page file");
    std::vector<char> page(4096, 'p');
    off_t offset = 0;
    for (auto _ : state) {
        if (::pwrite(fd, page.data(), page.size(), offset) != static_cast<ssize_t>(page.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("write failed");
            break;
        }
        offset = (offset + 4096) % (64 * 4096);  // a small file that keeps its size, as a WAL does
    }
    ::close(fd);
}
BENCHMARK(BM_PageWriteSync)->Unit(benchmark::kMillisecond);

// A frame that changes nothing: 256 writes of the values the file already holds.
void BM_SaveUnchanged(benchmark::State& state) {
    saveFrames(state, [](size_t, int) { return 1; });
}
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMicrosecond);

// Another program holds the file while a save waits: sql takes its lock. The
// first commit (which may wait a few frames) is left out; each frame after it
// retries without waiting, and this is what such a frame pays.
void retryWhileLocked(benchmark::State& state, const char* sql, bool lockBeforeOpen) {
    ScratchDir dir;
    if (!dir.ok()) return state.SkipWithError("no scratch directory");
    LogWatch saving;
    writeSavedFlags(dir.database(), saving);
    sqlite3* rival = nullptr;
    sqlite3_open(dir.database().c_str(), &rival);
    auto lock = [&] { return sqlite3_exec(rival, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    if (lockBeforeOpen && !lock()) return state.SkipWithError("the rival could not take its lock");
    auto prefs = platform::makeSqlitePreferences(dir.database(), nullptr);  // the line it says is expected here
    if (!lockBeforeOpen && !lock()) return state.SkipWithError("the rival could not take its lock");
    prefs->setInt("flag000", 7);
    prefs->commit();
    int frame = 0;
    for (auto _ : state) {
        prefs->setInt("flag001", ++frame);
        prefs->commit();
    }
    sqlite3_close(rival);
}

void BM_RetryWhileWriteLocked(benchmark::State& state) { retryWhileLocked(state, "BEGIN IMMEDIATE", false); }
BENCHMARK(BM_RetryWhileWriteLocked)->Unit(benchmark::kMicrosecond);

// Locked since before the game started: each retry also opens the file again.
void BM_RetryWhileLockedSinceOpen(benchmark::State& state) {
    retryWhileLocked(state, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", true);
}
BENCHMARK(BM_RetryWhileLockedSinceOpen)->Unit(benchmark::kMicrosecond);

// A frame with nothing to save: the commit only asks whether another game has
// asked for the store (one read of the lock file).
void BM_IdleFrameCommit(benchmark::State& state) {
    ScratchDir dir;
    if (!dir.ok()) return state.SkipWithError("no scratch directory");
    LogWatch log;
    writeSavedFlags(dir.database(), log);
    auto prefs = platform::makeSqlitePreferences(dir.database(), log.sink());
    for (auto _ : state) benchmark::DoNotOptimize(prefs->commit());
    if (log.logged) state.SkipWithError("the store said something");
}
BENCHMARK(BM_IdleFrameCommit)->Unit(benchmark::kMicrosecond);

// A frame of a game open in a second window: it tries for the store, without waiting.
void BM_FrameWhileOpenElsewhere(benchmark::State& state) {
    ScratchDir dir;
    if (!dir.ok()) return state.SkipWithError("no scratch directory");
    LogWatch log;
    writeSavedFlags(dir.database(), log);
    auto first = platform::makeSqlitePreferences(dir.database(), log.sink());
    auto second = platform::makeSqlitePreferences(dir.database(), nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(second->commit());
    if (!second->openElsewhere()) state.SkipWithError("the second game has the store");
}
BENCHMARK(BM_FrameWhileOpenElsewhere)->Unit(benchmark::kMicrosecond);

// Open and read only; closing is left out of the timing.
void BM_Load256(benchmark::State& state) {
    ScratchDir dir;
    if (!dir.ok()) return state.SkipWithError("no scratch directory");
    LogWatch log;
    writeSavedFlags(dir.database(), log);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto prefs = platform::makeSqlitePreferences(dir.database(), log.sink());
        int sum = 0;
        for (const auto& key : flagKeys()) sum += prefs->getInt(key);
        benchmark::DoNotOptimize(sum);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (log.logged) state.SkipWithError("the store logged an error");
}
BENCHMARK(BM_Load256)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GetInt256(benchmark::State& state) {
    ScratchDir dir;
    if (!dir.ok()) return state.SkipWithError("no scratch directory");
    LogWatch log;
    writeSavedFlags(dir.database(), log);
    auto prefs = platform::makeSqlitePreferences(dir.database(), log.sink());
    for (auto _ : state) {
        int sum = 0;
        for (const auto& key : flagKeys()) sum += prefs->getInt(key);
        benchmark::DoNotOptimize(sum);
    }
    if (log.logged) state.SkipWithError("the store logged an error");
}
BENCHMARK(BM_GetInt256)->Unit(benchmark::kMicrosecond);

}  // namespace
