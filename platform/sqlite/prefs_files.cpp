#include "platform/sqlite/prefs_files.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

}  // namespace

bool isPresent(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

void syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void createDirectories(const fs::path& dir) {
    std::error_code ec;
    if (dir.empty() || fs::is_directory(dir, ec)) return;
    fs::path partial;
    for (const fs::path& part : dir) {
        partial /= part;
        if (fs::create_directory(partial, ec)) syncDirectory(partial.parent_path());
    }
}

std::optional<std::string> freeAsideName(const std::string& path) {
    for (int n = 0; n < 1000; ++n) {
        std::string candidate = path + ".damaged";
        if (n > 0) candidate.append(".").append(std::to_string(n));
        bool taken = isPresent(candidate);
        for (const char* suffix : kCompanionSuffixes) taken = taken || isPresent(candidate + suffix);
        if (!taken) return candidate;
    }
    return std::nullopt;
}

engine::Result<void> moveAside(const std::string& path, const std::string& aside) {
    std::error_code ec;
    fs::rename(path, aside, ec);
    for (const char* suffix : kCompanionSuffixes) {
        if (!ec && isPresent(path + suffix)) fs::rename(path + suffix, aside + suffix, ec);
    }
    if (ec) return engine::Error{ec.message()};
    syncDirectory(fs::path(path).parent_path());
    return {};
}

}  // namespace platform
