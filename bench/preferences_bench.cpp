#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/preferences.h"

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
    auto prefs = engine::makeSqlitePreferences(path, log.sink());
    for (const auto& key : flagKeys()) prefs->setInt(key, 1);
}

void BM_SaveCommit256(benchmark::State& state) {
    ScratchDir dir;
    if (!dir.ok()) return state.SkipWithError("no scratch directory");
    LogWatch log;
    auto prefs = engine::makeSqlitePreferences(dir.database(), log.sink());
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        for (const auto& key : flagKeys()) prefs->setInt(key, generation & 1);
        prefs->commit();
    }
    if (log.logged) state.SkipWithError("the store logged an error");
}
BENCHMARK(BM_SaveCommit256)->Unit(benchmark::kMillisecond);

// Open and read only; closing is left out of the timing.
void BM_Load256(benchmark::State& state) {
    ScratchDir dir;
    if (!dir.ok()) return state.SkipWithError("no scratch directory");
    LogWatch log;
    writeSavedFlags(dir.database(), log);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto prefs = engine::makeSqlitePreferences(dir.database(), log.sink());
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
    auto prefs = engine::makeSqlitePreferences(dir.database(), log.sink());
    for (auto _ : state) {
        int sum = 0;
        for (const auto& key : flagKeys()) sum += prefs->getInt(key);
        benchmark::DoNotOptimize(sum);
    }
    if (log.logged) state.SkipWithError("the store logged an error");
}
BENCHMARK(BM_GetInt256)->Unit(benchmark::kMicrosecond);

}  // namespace
