#pragma once
// One game per store. The game that plays holds an exclusive lock on PATH.lock
// for as long as it plays, with its token written inside. Another game finds
// the lock taken: it may read, not write. To take over it writes its own token
// there; the holder reads the token at every frame, sees another's, and lets
// go, and the new one takes the lock at its next frame. A game that stops
// without letting go (killed) loses the lock with its process.
#include <string>

namespace platform {

class StoreLock {
public:
    explicit StoreLock(const std::string& path);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // False when no lock file can be kept beside the store (a read-only folder):
    // such a store cannot be written by anyone, so there is nothing to guard.
    bool usable() const { return fd_ >= 0; }
    bool held() const { return held_; }

    // Takes the lock unless another game has it or has just asked for it;
    // true when this one holds it. Never waits.
    bool tryHold();
    // The holder: whether another game has asked to take over since.
    bool askedAway() const;
    // Lets go; a holder that closes clears its token, so the next may take it at once.
    void release(bool clearToken);
    // Asks the holder to let go (writes this one's token), then tries to take it.
    bool claim();

private:
    std::string readToken() const;
    bool writeToken(const std::string& token) const;

    int fd_ = -1;
    bool held_ = false;
    std::string token_;       // "hold pid serial": the serial tells apart two stores of one process
    std::string claimToken_;  // "claim pid serial": asked for, not yet taken
    std::string heldToken_;  // what the file says while this one holds it
};

}  // namespace platform
