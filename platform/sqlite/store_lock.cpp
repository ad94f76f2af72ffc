#include "platform/sqlite/store_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

constexpr size_t kTokenBytes = 48;
// A claim not taken up within this long is void: its game is stuck or gone.
constexpr time_t kClaimSeconds = 10;

std::atomic<unsigned> g_serial{0};

// Only a claim holds the lock back for another game, and only while that game
// is alive and the claim is fresh: the token of a holder that stopped without
// clearing it (killed, a crash) holds nobody back.
bool claimStands(int fd, const std::string& token) {
    long pid = 0;
    if (std::sscanf(token.c_str(), "claim %ld", &pid) != 1 || pid <= 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || time(nullptr) - st.st_mtime > kClaimSeconds) return false;
    if (pid == static_cast<long>(getpid())) return true;  // another store of this process
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

StoreLock::StoreLock(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // someone else's file: locks need no write access
    const std::string self = std::to_string(getpid()) + " " + std::to_string(++g_serial);
    token_ = "hold " + self;
    claimToken_ = "claim " + self;
}

StoreLock::~StoreLock() {
    release(true);
    // A claim never taken up goes with the game that made it, so that the holder is not asked away by nobody.
    if (fd_ >= 0 && readToken() == claimToken_) writeToken("");
    if (fd_ >= 0) ::close(fd_);
}

std::string StoreLock::readToken() const {
    char buffer[kTokenBytes];
    ssize_t n = ::pread(fd_, buffer, sizeof buffer, 0);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

bool StoreLock::writeToken(const std::string& token) const {
    if (::ftruncate(fd_, 0) != 0) return false;
    return token.empty() || ::pwrite(fd_, token.data(), token.size(), 0) == static_cast<ssize_t>(token.size());
}

bool StoreLock::tryHold() {
    if (held_) return true;
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) return false;
    const std::string token = readToken();
    if (token != claimToken_ && claimStands(fd_, token)) {  // asked for by a game that has not taken it yet
        ::flock(fd_, LOCK_UN);
        return false;
    }
    // A lock file this game may not write (another user's) keeps the token it has: that one stands for us.
    heldToken_ = writeToken(token_) ? token_ : token;
    held_ = true;
    return true;
}

bool StoreLock::askedAway() const {
    if (!held_) return false;
    // The comparison reads into a buffer on the stack: a frame that checks allocates nothing.
    char buffer[kTokenBytes];
    ssize_t n = ::pread(fd_, buffer, sizeof buffer, 0);
    if (n < 0) return false;  // cannot tell: keep it
    return n != static_cast<ssize_t>(heldToken_.size()) ||
           (n > 0 && heldToken_.compare(0, heldToken_.size(), buffer, static_cast<size_t>(n)) != 0);
}

void StoreLock::release(bool clearToken) {
    if (!held_) return;
    if (clearToken && !askedAway()) writeToken("");
    ::flock(fd_, LOCK_UN);
    held_ = false;
}

bool StoreLock::claim() {
    if (held_) return true;
    if (fd_ >= 0) writeToken(claimToken_);
    return tryHold();
}

}  // namespace platform
