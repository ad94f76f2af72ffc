#pragma once
// Owning handles for SQLite's connections and statements, and the one-line
// form of its messages.
#include <sqlite3.h>

#include <memory>
#include <string>

namespace platform {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// SQLite's own messages may span lines; the log takes one.
inline std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// Closing the last connection checkpoints the WAL into the database and deletes
// it; a file that is only being looked at must be left exactly as it was found.
inline void setCheckpointOnClose(sqlite3* db, bool enabled) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

}  // namespace platform
