#include "platform/sqlite/sqlite_preferences.h"

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <unordered_set>

#include "platform/sqlite/prefs_files.h"
#include "platform/sqlite/overlay_vfs.h"
#include "platform/sqlite/prefs_examination.h"
#include "platform/sqlite/sqlite_handles.h"
#include "platform/sqlite/store_lock.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::makeUnsavedPreferences;
using engine::Preferences;
using engine::PrefsLog;
using engine::SaveOutcome;

// How long another program's lock is waited for at start and at close: once a
// run, long enough for its save to finish.
constexpr int kOpenWaitMs = 1000;
// The first write of a save in play waits a few frames at most; once it has
// failed, every later commit retries without waiting, so a lock held for long
// stalls no frame but that first one.
constexpr int kFirstWriteWaitMs = 50;

bool run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

Examination errorOf(sqlite3* db, int code) {
    return {verdictForError(code), {}, oneLine(sqlite3_errmsg(db)), {}};
}

// What a refused write means to the player.
SaveOutcome outcomeOf(int code) {
    switch (code & 0xff) {
        case SQLITE_FULL: return SaveOutcome::StorageFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN: return SaveOutcome::ReadOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SaveOutcome::OpenElsewhere;
        default: return SaveOutcome::Failed;
    }
}

// A connection ready to write, with what the file held when it was set up;
// without db, seen says why there is none.
struct Writable {
    Database db;
    Statement upsert;  // declared after db, so that it is finalized first
    Examination seen;
};

// Opens path for writing and reads it before anything is written: a read
// changes nothing in the file while no rollback journal lies beside it (the
// caller looks at those read-only first). Then sets the journal up: WAL with a
// full sync at every commit, so that a commit that returned survives a power
// cut and one cut short leaves the previous state whole.
Writable openAndRead(const std::string& path, const char* vfs, int waitMs) {
    Writable w;
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
    w.db.reset(raw);
    auto fail = [&w](Examination why) {
        w.upsert.reset();
        w.db.reset();
        w.seen = std::move(why);
        return std::move(w);
    };
    if (code != SQLITE_OK) return fail(errorOf(raw, sqlite3_extended_errcode(raw)));
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, waitMs);
    setCheckpointOnClose(raw, false);

    Examination seen = readContents(raw);
    if (!seen.readable()) return fail(std::move(seen));
    auto failKeepingValues = [&](Examination why) {
        why.values = std::move(seen.values);
        return fail(std::move(why));
    };
    if (sqlite3_db_readonly(raw, "main") == 1) return failKeepingValues({Verdict::OutOfReach, {}, "the file is read-only", {}});

    sqlite3_stmt* mode = nullptr;
    code = sqlite3_prepare_v2(raw, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
    Statement modeStatement(mode);
    if (code == SQLITE_OK) code = sqlite3_step(mode);
    if (code != SQLITE_ROW) return failKeepingValues(errorOf(raw, code));
    const unsigned char* modeName = sqlite3_column_text(mode, 0);
    if (!modeName || std::string(reinterpret_cast<const char*>(modeName)) != "wal")
        return failKeepingValues({Verdict::OutOfReach, {}, "no write-ahead log can be kept beside it", {}});
    modeStatement.reset();
    if (!run(raw, "PRAGMA synchronous=FULL") ||
        (seen.verdict == Verdict::Empty &&
         !run(raw, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID")))
        return failKeepingValues(errorOf(raw, sqlite3_extended_errcode(raw)));

    sqlite3_stmt* upsert = nullptr;
    code = sqlite3_prepare_v2(raw,
                              "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, &upsert, nullptr);
    w.upsert.reset(upsert);
    if (code != SQLITE_OK) return failKeepingValues(errorOf(raw, code));
    setCheckpointOnClose(raw, true);
    w.seen = std::move(seen);
    return w;
}

// What the file holds on disk when it cannot be read properly (locked, or in a
// folder that refuses the files SQLite keeps beside it); nothing when even that fails.
Values valuesAsFound(const std::string& path, const char* vfs) {
    Examination seen = examine(path, vfs, 0, true);
    return seen.readable() ? std::move(seen.values) : Values{};
}

// An interrupted write of the old journal mode must be played back before the
// file can be judged. It is played back first over the file as it lies, in
// memory (nothing on disk changes, nothing is copied but the journal's pages),
// so that a file then found damaged is moved aside exactly as it was.
Examination recoverThenExamine(const std::string& path, const char* vfs) {
    Examination inMemory{Verdict::OutOfReach, {}, "an interrupted write in it cannot be played back", {}};
    {
        OverlayVfs overlay(vfs);
        sqlite3* raw = nullptr;
        int code = overlay.ready() ? sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, overlay.name()) : SQLITE_ERROR;
        Database db(raw);
        if (code == SQLITE_OK) {
            sqlite3_extended_result_codes(raw, 1);
            sqlite3_busy_timeout(raw, kOpenWaitMs);
            // A file whose cut-short write was the switch to WAL reads as WAL once played back; held
            // exclusively, its index lives in this connection's memory rather than in a file beside it.
            run(raw, "PRAGMA locking_mode=EXCLUSIVE");
            inMemory = readContents(raw);
        }
    }
    if (!inMemory.readable()) return inMemory;

    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, vfs) == SQLITE_OK) {
        sqlite3_busy_timeout(raw, kOpenWaitMs);
        run(raw, "SELECT count(*) FROM sqlite_master");
    }
    sqlite3_close_v2(raw);
    Examination after = examine(path, vfs, kOpenWaitMs, false);
    if (after.verdict == Verdict::NeedsRecovery)
        return {Verdict::OutOfReach, std::move(inMemory.values), "an interrupted write in it cannot be played back", {}};
    return after;
}

class SqlitePreferences final : public Preferences {
public:
    // Without a connection the file was locked at open: it is attached at a
    // later commit, and values are what could be read past the lock. Without
    // the store's lock another game has it: this one reads and does not write.
    SqlitePreferences(std::string path, std::string vfs, Writable w, Values values, PrefsLog log, bool setAside)
        : path_(std::move(path)),
          vfs_(std::move(vfs)),
          lock_(path_ + ".lock"),
          db_(std::move(w.db)),
          upsert_(std::move(w.upsert)),
          values_(std::move(values)),
          log_(std::move(log)),
          setAside_(setAside) {
        if (db_) stored_ = values_;
        failing_ = !db_;  // the open said so already
        lock_.tryHold();
    }

    ~SqlitePreferences() override {
        if (pending_.empty() || gaveUp_) return;
        if (!ownsStore()) {
            report("preferences: " + std::to_string(pending_.size()) + " unsaved values are lost: " + path_ +
                   " is open in another game");
            return;
        }
        if (db_) sqlite3_busy_timeout(db_.get(), kOpenWaitMs);  // closing may wait, once
        engine::Result<void> saved = db_ ? engine::Result<void>() : attach();
        if (saved) saved = writePending();
        if (saved) return;
        if (!failing_)
            report("preferences: could not save " + std::to_string(pending_.size()) + " values to " + path_ +
                   " before closing (" + saved.error() + "); they are lost");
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
        if (db_ && ownsStore() && stored != stored_.end() && stored->second == value) {
            pending_.erase(key);
        } else {
            pending_.insert(key);
        }
    }

    SaveOutcome commit() override {
        // Asked every frame, written or not, so that a game asked to let go does so at once.
        if (!keepOrTakeStore()) return outcome_ = pending_.empty() ? SaveOutcome::Landed : noteElsewhere();
        if (pending_.empty()) return outcome_ = SaveOutcome::Landed;
        if (gaveUp_) return outcome_ = SaveOutcome::ReadOnly;
        if (!db_)
            if (const engine::Result<void> attached = attach(); !attached)
                return noteFailure(attached.error(), gaveUp_ ? SaveOutcome::ReadOnly : SaveOutcome::OpenElsewhere);
        sqlite3_busy_timeout(db_.get(), failing_ ? 0 : kFirstWriteWaitMs);
        int code = SQLITE_OK;
        if (const engine::Result<void> written = writePending(&code); !written)
            return noteFailure(written.error(), outcomeOf(code));
        for (const std::string& key : pending_) stored_[key] = values_.at(key);
        pending_.clear();
        failing_ = false;
        return outcome_ = SaveOutcome::Landed;
    }

    SaveOutcome outcome() const override { return outcome_; }
    bool openElsewhere() const override { return lock_.usable() && !lock_.held(); }
    bool setAsideAtOpen() const override { return setAside_; }

    void takeOver() override {
        if (!lock_.usable() || lock_.held()) return;
        if (lock_.claim()) tookStore();
    }

private:
    bool ownsStore() const { return !lock_.usable() || lock_.held(); }

    // The store stays with this game until another asks for it, and comes
    // (back) once the other has let go or is gone.
    bool keepOrTakeStore() {
        if (!lock_.usable()) return true;
        if (lock_.held()) {
            if (!lock_.askedAway()) return true;
            lock_.release(false);
            report("preferences: another game took over " + path_ + "; this one saves nothing until it is back");
            elsewhereSaid_ = true;
            return false;
        }
        if (!lock_.tryHold()) return false;
        tookStore();
        return true;
    }

    // What the other game saved meanwhile is read in, with this game's unsaved writes on top.
    void tookStore() {
        elsewhereSaid_ = false;
        if (!db_) return;  // attached at the next write, which reads the file anyway
        Examination now = readContents(db_.get());
        if (now.readable()) mergeOnto(std::move(now.values));
    }

    SaveOutcome noteElsewhere() {
        if (!elsewhereSaid_)
            report("preferences: " + path_ + " is open in another game; keeping " + std::to_string(pending_.size()) +
                   " unsaved values until this one takes it over");
        elsewhereSaid_ = true;
        return SaveOutcome::OpenElsewhere;
    }

    void mergeOnto(Values fileValues) {
        stored_ = std::move(fileValues);
        Values merged = stored_;
        std::unordered_set<std::string> differing;
        for (const std::string& key : pending_) {
            merged[key] = values_.at(key);
            auto stored = stored_.find(key);
            if (stored == stored_.end() || stored->second != merged[key]) differing.insert(key);
        }
        values_ = std::move(merged);
        pending_ = std::move(differing);
    }

    // The lock is gone: the file's values replace those read past it, and this
    // run's writes go on top of them.
    engine::Result<void> attach() {
        const char* vfs = vfs_.empty() ? nullptr : vfs_.c_str();
        Writable w = openAndRead(path_, vfs, 0);
        if (!w.db) {
            if (w.seen.verdict != Verdict::Locked) {
                gaveUp_ = true;
                report("preferences: " + path_ + " can no longer be written (" + w.seen.why +
                       "); progress cannot be saved this run");
            }
            return engine::Error{w.seen.why};
        }
        mergeOnto(std::move(w.seen.values));
        db_ = std::move(w.db);
        upsert_ = std::move(w.upsert);
        return {};
    }

    // failedCode: SQLite's code for what refused the write.
    engine::Result<void> writePending(int* failedCode = nullptr) {
        std::string error;
        sqlite3* db = db_.get();
        bool written = run(db, "BEGIN IMMEDIATE");
        int code = written ? SQLITE_OK : sqlite3_extended_errcode(db);
        for (auto key = pending_.begin(); written && key != pending_.end(); ++key) {
            sqlite3_bind_text(upsert_.get(), 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert_.get(), 2, values_.at(*key));
            code = sqlite3_step(upsert_.get());
            written = code == SQLITE_DONE;
            if (!written) error = sqlite3_errmsg(db);  // before reset, which may replace the message
            sqlite3_reset(upsert_.get());
        }
        if (written && !run(db, "COMMIT")) {
            written = false;
            code = sqlite3_extended_errcode(db);
        }
        if (written) return {};
        if (failedCode) *failedCode = code;
        if (error.empty()) error = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) run(db, "ROLLBACK");
        return engine::Error{std::move(error)};
    }

    // The engine commits every frame; one line per run of failures is enough.
    SaveOutcome noteFailure(const std::string& error, SaveOutcome why) {
        if (!failing_ && !gaveUp_)
            report("preferences: " + path_ + " could not be written (" + error +
                   "); progress cannot be saved until it can, keeping " + std::to_string(pending_.size()) +
                   " unsaved values to retry");
        failing_ = true;
        return outcome_ = why;
    }

    void report(const std::string& line) const {
        if (log_) log_(line);
    }

    std::string path_;
    std::string vfs_;
    StoreLock lock_;
    Database db_;
    Statement upsert_;
    Values values_;  // what reads see
    Values stored_;  // what the file holds
    std::unordered_set<std::string> pending_;
    PrefsLog log_;
    SaveOutcome outcome_ = SaveOutcome::Landed;
    bool failing_ = false;
    bool gaveUp_ = false;
    bool elsewhereSaid_ = false;
    bool setAside_;
};

}  // namespace

std::unique_ptr<Preferences> makeSqlitePreferences(const std::string& path, PrefsLog logLine) {
    return makeSqlitePreferences(path, std::move(logLine), SqliteStoreOptions{});
}

std::unique_ptr<Preferences> makeSqlitePreferences(const std::string& path, PrefsLog logLine,
                                                   const SqliteStoreOptions& options) {
    auto report = [&logLine](const std::string& line) {
        if (logLine) logLine(line);
    };
    const char* vfs = options.vfs.empty() ? nullptr : options.vfs.c_str();
    auto lockedStore = [&](Values values, const std::string& why) {
        report("preferences: " + path + " is locked by another program (" + why +
               "); progress cannot be saved until it is free");
        return std::make_unique<SqlitePreferences>(path, options.vfs, Writable{}, std::move(values), std::move(logLine), false);
    };
    auto unsavedStore = [&](Values values, const std::string& why) {
        report("preferences: " + path + " cannot be written (" + why +
               "); progress cannot be saved this run, and the file is left as it is");
        return makeUnsavedPreferences(std::move(values), SaveOutcome::ReadOnly);
    };

    createDirectories(fs::path(path).parent_path());
    const bool existed = isPresent(path);
    bool creating = !existed;
    bool setAside = false;  // a damaged file was moved aside: the player is told on the title

    // For a file that cannot be used as it is: the store to play with, or none
    // once a damaged file is moved aside and a fresh one may be made.
    auto refuseOrReplace = [&](Examination look) -> std::unique_ptr<Preferences> {
        switch (look.verdict) {
            case Verdict::Foreign:
                report("preferences: " + path + " is not a preferences file (" + look.why +
                       "); it is left untouched and progress cannot be saved this run");
                return makeUnsavedPreferences({}, SaveOutcome::ReadOnly);
            case Verdict::Locked:
                return lockedStore(look.values.empty() ? valuesAsFound(path, vfs) : std::move(look.values), look.why);
            case Verdict::Damaged: {
                std::optional<std::string> aside = freeAsideName(path);
                const engine::Result<void> moved =
                    aside ? moveAside(path, *aside) : engine::Result<void>(engine::Error{"no free name beside it"});
                if (!moved) {
                    report("preferences: cannot read " + path + " (" + look.why + ") nor move it aside (" + moved.error() +
                           "); using an empty store in memory for this run");
                    return makeUnsavedPreferences({}, SaveOutcome::ReadOnly, true);
                }
                report("preferences: cannot read " + path + " (" + look.why + "); moved it to " + *aside +
                       " and started an empty store");
                creating = true;
                setAside = true;
                return nullptr;
            }
            default:
                if (creating) {
                    report("preferences: cannot create " + path + " (" + look.why + "); progress cannot be saved this run");
                    return makeUnsavedPreferences({}, SaveOutcome::ReadOnly, setAside);
                }
                return unsavedStore(look.values.empty() ? valuesAsFound(path, vfs) : std::move(look.values), look.why);
        }
    };

    // A rollback journal beside the file may be an interrupted write, which a
    // writable connection would play back into the file at its first read:
    // such a file is looked at read-only, and played back only if it is sound.
    if (existed && isPresent(path + "-journal")) {
        Examination look = examine(path, vfs, kOpenWaitMs, false);
        if (look.verdict == Verdict::NeedsRecovery) look = recoverThenExamine(path, vfs);
        if (!look.readable())
            if (std::unique_ptr<Preferences> store = refuseOrReplace(std::move(look))) return store;
    }
    Writable w = openAndRead(path, vfs, kOpenWaitMs);
    if (!w.db && w.seen.verdict == Verdict::Damaged) {
        if (std::unique_ptr<Preferences> store = refuseOrReplace(std::move(w.seen))) return store;
        w = openAndRead(path, vfs, kOpenWaitMs);
    }
    if (!w.db) {
        std::unique_ptr<Preferences> store = refuseOrReplace(std::move(w.seen));
        return store ? std::move(store) : makeUnsavedPreferences({}, SaveOutcome::ReadOnly, setAside);
    }
    if (creating) syncDirectory(fs::path(path).parent_path());  // the new file's name outlives a power cut
    if (!w.seen.unreadable.empty()) {
        std::string rows;
        for (size_t i = 0; i < w.seen.unreadable.size() && i < 3; ++i) rows += (i ? ", " : "") + w.seen.unreadable[i];
        if (w.seen.unreadable.size() > 3) rows += ", ...";
        report("preferences: " + std::to_string(w.seen.unreadable.size()) + " stored values in " + path +
               " are not integers and are read as missing: " + rows);
    }
    Values values = w.seen.values;
    return std::make_unique<SqlitePreferences>(path, options.vfs, std::move(w), std::move(values), std::move(logLine),
                                               setAside);
}

}  // namespace platform
