#pragma once
// The durable preferences store of native builds: one SQLite database file.
#include <memory>
#include <string>

#include "engine/preferences.h"

namespace engine {

// A file that cannot be opened or read is moved aside (the log line names both
// paths) and an empty store is started in its place. logLine receives that one
// line; it may be empty.
std::unique_ptr<Preferences> makeSqlitePreferences(const std::string& path, PrefsLog logLine);

}  // namespace engine
