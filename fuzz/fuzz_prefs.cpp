// A preferences store file of fuzzed bytes, opened through the store's public
// door as the game opens it at start: read, written, committed, closed.
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sqlite/sqlite_preferences.h"

namespace fs = std::filesystem;

namespace {

// In memory where the system has it (tmpfs): the store syncs at every commit,
// which on a disk costs more than the rest of the run. Gone at exit.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::error_code ec;
        std::string name = fs::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
        name += "/oneroom-fuzz-prefs-XXXXXX";
        const char* made = mkdtemp(name.data());
        if (!made) std::abort();
        path = made;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder folder;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder.path, ec)) fs::remove_all(entry.path(), ec);
    const fs::path file = folder.path / "prefs.db";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    int lines = 0;
    {
        auto prefs = platform::makeSqlitePreferences(file.string(), [&](const std::string&) { ++lines; });
        if (!prefs) std::abort();
        const int before = prefs->getInt("flag1", -7);
        (void)prefs->hasKey("saveflag");
        const int after = before == INT_MAX ? 0 : before + 1;
        prefs->setInt("flag1", after);
        prefs->commit();
        if (prefs->getInt("flag1", 0) != after) __builtin_trap();
    }
    return 0;
}
