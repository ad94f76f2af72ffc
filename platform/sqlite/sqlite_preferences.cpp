#include "platform/sqlite/sqlite_preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Commits run inside a frame, so waiting long for another connection's lock
// would stall the game; a failed commit is retried at the next one anyway.
constexpr int kBusyTimeoutMs = 200;

// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

using Values = std::unordered_map<std::string, int>;

// SQLite's own messages may span lines; the log takes one.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// An open database with every stored value read into memory, or why not.
struct OpenedDatabase {
    Database db;  // declared before upsert so that the statement is finalized first
    Statement upsert;
    Values values;
    int errorCode = SQLITE_OK;
    std::string error;

    bool ok() const { return errorCode == SQLITE_OK; }
    bool fail(int code, std::string why) {
        errorCode = code;
        error = oneLine(std::move(why));
        return false;
    }
    bool failWithDatabaseError(int code) {
        return fail(code, db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code));
    }
};

// Another process holding a lock, or a lack of memory, says nothing about the
// file; only other failures mean the file itself cannot be used.
bool meansFileIsUnusable(int code) {
    int primary = code & 0xff;
    return primary != SQLITE_BUSY && primary != SQLITE_LOCKED && primary != SQLITE_NOMEM;
}

bool prepare(OpenedDatabase& opened, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(opened.db.get(), sql, -1, &raw, nullptr);
    out.reset(raw);
    return code == SQLITE_OK || opened.failWithDatabaseError(code);
}

bool checkIntegrity(OpenedDatabase& opened) {
    Statement check;
    if (!prepare(opened, "PRAGMA quick_check", check)) return false;
    int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return opened.failWithDatabaseError(code);
    const unsigned char* text = sqlite3_column_text(check.get(), 0);
    std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
    return verdict == "ok" || opened.fail(SQLITE_CORRUPT, "integrity check: " + verdict);
}

bool hasPrefsTable(OpenedDatabase& opened, bool& found) {
    Statement lookup;
    if (!prepare(opened, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", lookup)) return false;
    int code = sqlite3_step(lookup.get());
    found = code == SQLITE_ROW;
    return code == SQLITE_ROW || code == SQLITE_DONE || opened.failWithDatabaseError(code);
}

bool readAllValues(OpenedDatabase& opened) {
    bool found = false;
    if (!hasPrefsTable(opened, found)) return false;
    if (!found) return true;
    Statement select;
    if (!prepare(opened, "SELECT key, value FROM prefs", select)) return false;
    int code;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        // A row we did not write cannot be read back faithfully; keep the file rather than guess.
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT || sqlite3_column_type(row, 1) != SQLITE_INTEGER)
            return opened.fail(SQLITE_MISMATCH, "a stored entry is not a text key with an integer value");
        sqlite3_int64 value = sqlite3_column_int64(row, 1);
        if (value < INT_MIN || value > INT_MAX) return opened.fail(SQLITE_RANGE, "a stored value does not fit an int");
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), sqlite3_column_bytes(row, 0));
        opened.values[std::move(key)] = static_cast<int>(value);
    }
    return code == SQLITE_DONE || opened.failWithDatabaseError(code);
}

bool configure(OpenedDatabase& opened) {
    // WAL with a full sync at every commit: a commit that returned survives a
    // power cut, and one cut short leaves the previous state whole.
    static constexpr const char* kSetup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;";
    int code = sqlite3_exec(opened.db.get(), kSetup, nullptr, nullptr, nullptr);
    return code == SQLITE_OK || opened.failWithDatabaseError(code);
}

// Closing the last connection checkpoints the WAL into the database and deletes
// it; a file that may be damaged must be left exactly as it was found.
void setCheckpointOnClose(sqlite3* db, bool enabled) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

OpenedDatabase openDatabase(const std::string& path) {
    OpenedDatabase opened;
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    opened.db.reset(raw);  // a handle is returned even when the open fails, and must be closed
    if (code != SQLITE_OK) {
        opened.failWithDatabaseError(code);
        return opened;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    setCheckpointOnClose(raw, false);
    // Everything is read before anything is written.
    bool ready = checkIntegrity(opened) && readAllValues(opened) && configure(opened) &&
                 prepare(opened,
                         "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         opened.upsert);
    if (!ready) {
        opened.upsert.reset();
        opened.db.reset();
        return opened;
    }
    setCheckpointOnClose(raw, true);
    return opened;
}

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

// Like create_directories, but each new directory's name is synced into its
// parent, so that a power cut cannot take the store's folder away later. SQLite
// itself syncs only the database's own directory.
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

// Moves the database with its companions, which must never meet a fresh
// database under the old name: SQLite would replay a stale WAL into it.
bool moveAside(const std::string& path, const std::string& aside, std::string& error) {
    std::error_code ec;
    fs::rename(path, aside, ec);
    for (const char* suffix : kCompanionSuffixes) {
        if (!ec && isPresent(path + suffix)) fs::rename(path + suffix, aside + suffix, ec);
    }
    if (ec) error = ec.message();
    return !ec;
}

class SqlitePreferences final : public Preferences {
public:
    SqlitePreferences(std::string path, OpenedDatabase opened, PrefsLog log)
        : path_(std::move(path)),
          db_(std::move(opened.db)),
          upsert_(std::move(opened.upsert)),
          values_(std::move(opened.values)),
          stored_(values_),
          log_(std::move(log)) {}

    ~SqlitePreferences() override {
        std::string error;
        if (!pending_.empty() && !writePending(error))
            report("preferences: could not save " + std::to_string(pending_.size()) + " values to " + path_ +
                   " before closing (" + error + "); they are lost");
    }

    int getInt(const std::string& key, int fallback) const override {
        auto it = values_.find(key);
        return it == values_.end() ? fallback : it->second;
    }

    bool hasKey(const std::string& key) const override { return values_.contains(key); }

    // A save rewrites every key; only the values that differ from the file's reach it.
    void setInt(const std::string& key, int value) override {
        values_[key] = value;
        auto stored = stored_.find(key);
        if (stored != stored_.end() && stored->second == value) {
            pending_.erase(key);
        } else {
            pending_.insert(key);
        }
    }

    void commit() override {
        if (pending_.empty()) return;
        std::string error;
        if (writePending(error)) {
            for (const std::string& key : pending_) stored_[key] = values_.at(key);
            pending_.clear();
            failing_ = false;
            return;
        }
        // The engine commits every frame; one line per run of failures is enough.
        if (!failing_)
            report("preferences: could not save to " + path_ + " (" + error + "); keeping " +
                   std::to_string(pending_.size()) + " unsaved values for the next commit");
        failing_ = true;
    }

private:
    bool writePending(std::string& error) {
        sqlite3* db = db_.get();
        bool written = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (auto key = pending_.begin(); written && key != pending_.end(); ++key) {
            sqlite3_bind_text(upsert_.get(), 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert_.get(), 2, values_.at(*key));
            written = sqlite3_step(upsert_.get()) == SQLITE_DONE;
            if (!written) error = sqlite3_errmsg(db);  // before reset, which may replace the message
            sqlite3_reset(upsert_.get());
        }
        if (written) written = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (written) return true;
        if (error.empty()) error = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }

    void report(const std::string& line) const {
        if (log_) log_(line);
    }

    std::string path_;
    Database db_;
    Statement upsert_;
    Values values_;  // what reads see
    Values stored_;  // what the file holds
    std::unordered_set<std::string> pending_;
    PrefsLog log_;
    bool failing_ = false;
};

}  // namespace

std::unique_ptr<Preferences> makeSqlitePreferences(const std::string& path, PrefsLog logLine) {
    auto report = [&logLine](const std::string& line) {
        if (logLine) logLine(line);
    };
    createDirectories(fs::path(path).parent_path());
    const bool existed = isPresent(path);
    OpenedDatabase opened = openDatabase(path);

    if (!opened.ok() && existed && meansFileIsUnusable(opened.errorCode)) {
        std::optional<std::string> aside = freeAsideName(path);
        std::string moveError = "no free name beside it";
        if (!aside || !moveAside(path, *aside, moveError)) {
            report("preferences: cannot read " + path + " (" + opened.error + ") nor move it aside (" + moveError +
                   "); using an empty store in memory for this run");
            return makeMemoryPreferences();
        }
        report("preferences: cannot read " + path + " (" + opened.error + "); moved it to " + *aside +
               " and started an empty store");
        opened = openDatabase(path);
    }
    if (!opened.ok()) {
        report("preferences: cannot open " + path + " (" + opened.error + "); using an empty store in memory for this run");
        return makeMemoryPreferences();
    }
    return std::make_unique<SqlitePreferences>(path, std::move(opened), std::move(logLine));
}

}  // namespace engine
