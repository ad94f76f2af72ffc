#pragma once
// The preferences file among its neighbours: the folders it lives in, the
// files SQLite keeps beside it, and moving it aside when it is damaged.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/result.h"

namespace platform {

bool isPresent(const std::string& path);

// Makes a directory's entries durable: a new file's name, a rename.
void syncDirectory(const std::filesystem::path& dir);

// Like create_directories, but each new directory's name is synced into its
// parent, so that a power cut cannot take the store's folder away later.
// SQLite itself syncs only the database's own directory.
void createDirectories(const std::filesystem::path& dir);

// path.damaged, or .damaged.1 and on, whichever is free with its companions.
std::optional<std::string> freeAsideName(const std::string& path);

// Moves the database with its companions, which must never meet a fresh
// database under the old name: SQLite would replay a stale WAL into it. The
// folder is synced, so that a power cut cannot bring the damaged file back.
engine::Result<void> moveAside(const std::string& path, const std::string& aside);

}  // namespace platform
