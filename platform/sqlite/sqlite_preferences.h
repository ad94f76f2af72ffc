#pragma once
// The durable preferences store of native builds: one SQLite database file.
#include <memory>
#include <string>

#include "engine/preferences.h"

namespace platform {

// A file that cannot be read because it is damaged is moved aside (the log line
// names both paths) and an empty store is started in its place. A healthy file
// that cannot be written (read-only, in a read-only folder, locked by another
// program) or that belongs to another program is read if it can be, and left
// exactly as it is; one line says that progress cannot be saved. logLine
// receives these lines; it may be empty.
std::unique_ptr<engine::Preferences> makeSqlitePreferences(const std::string& path, engine::PrefsLog logLine);

struct SqliteStoreOptions {
    // The name of a registered SQLite VFS to reach the file through; empty: the
    // system's own. Tests cut the power through one.
    std::string vfs;
};
std::unique_ptr<engine::Preferences> makeSqlitePreferences(const std::string& path, engine::PrefsLog logLine,
                                                           const SqliteStoreOptions& options);

}  // namespace platform
