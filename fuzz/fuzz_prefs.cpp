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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path folder = [] {
        char name[] = "/tmp/oneroom-fuzz-prefs-XXXXXX";
        const char* made = mkdtemp(name);
        if (!made) std::abort();
        return fs::path(made);
    }();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
    const fs::path file = folder / "prefs.db";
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
