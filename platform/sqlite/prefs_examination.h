#pragma once
// Looking at a preferences file without changing it: what it holds, and
// whether it is ours, another program's, damaged, or out of reach for now.
// Only a damaged verdict lets the store move a file aside.
#include <sqlite3.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

using Values = std::unordered_map<std::string, int>;

enum class Verdict {
    Ours,           // our table, every row read into values
    Empty,          // no tables at all: ours to set up
    Foreign,        // tables that are not ours: another program's database
    Damaged,        // not a database, or pages we cannot read
    NeedsRecovery,  // an interrupted write left a journal to play back before it can be read
    Locked,         // another connection holds it for longer than we wait
    OutOfReach,     // the file or its folder refuses us: modes, a read-only disk, I/O
};

struct Examination {
    Verdict verdict = Verdict::OutOfReach;
    Values values;
    std::string why;  // one line, for the log
    std::vector<std::string> unreadable;  // rows that are not a text key with an int value, taken as missing

    bool readable() const { return verdict == Verdict::Ours || verdict == Verdict::Empty; }
};

// What an error met while reading says about the file.
Verdict verdictForError(int code);

// Reads the schema, checks the pages and reads every row, writing nothing.
Examination readContents(sqlite3* db);

// Opens path read-only (vfs: a registered SQLite VFS, or null for the default),
// waiting up to waitMs for another connection's lock. immutable reads the main
// file as it lies on disk, past any lock and without its write-ahead log: what
// is there when it cannot be read properly.
Examination examine(const std::string& path, const char* vfs, int waitMs, bool immutable);

}  // namespace platform
