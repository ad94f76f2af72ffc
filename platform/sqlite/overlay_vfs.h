#pragma once
// An SQLite VFS over another that never changes a file: what SQLite writes is
// kept in memory over the file as it lies, truncations and deletions are
// remembered, and reads see the file as written. SQLite can then play an
// interrupted write back and the result be read, in place, with nothing on
// disk touched and nothing copied but the pages it plays back.
#include <sqlite3.h>

#include <string>

namespace platform {

class OverlayVfs {
public:
    // base: the registered VFS to read through (null: the default).
    explicit OverlayVfs(const char* base);
    ~OverlayVfs();
    OverlayVfs(const OverlayVfs&) = delete;
    OverlayVfs& operator=(const OverlayVfs&) = delete;

    // The name to open a connection with, registered while this lives.
    const char* name() const { return name_.c_str(); }
    bool ready() const { return registered_; }

    struct State;  // what the VFS's functions share; opaque outside

private:
    State* state_;
    std::string name_;
    bool registered_ = false;
};

}  // namespace platform
