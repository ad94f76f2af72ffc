#include "platform/sqlite/prefs_examination.h"

#include <climits>
#include <filesystem>
#include <set>

#include "platform/sqlite/sqlite_handles.h"

namespace platform {
namespace {

Examination failed(Verdict verdict, std::string why) { return {verdict, {}, oneLine(std::move(why)), {}}; }

// A key as the log shows it: short, and without bytes that would break the line.
std::string printableKey(const std::string& key) {
    std::string out;
    for (unsigned char c : key.substr(0, 40)) out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    return out + (key.size() > 40 ? "..." : "");
}

Examination failedWith(sqlite3* db, int code) {
    return failed(verdictForError(code), db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

// Our schema is one table, prefs(key, value); an empty database is ours to set
// up. Anything else belongs to someone else, who would not want a table added.
Examination classifySchema(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name FROM sqlite_master", -1, &raw, nullptr);
    Statement schema(raw);
    if (code != SQLITE_OK) return failedWith(db, code);
    std::set<std::string> others;
    bool prefsTable = false, anything = false;
    while ((code = sqlite3_step(schema.get())) == SQLITE_ROW) {
        anything = true;
        auto text = [&](int column) {
            const unsigned char* t = sqlite3_column_text(schema.get(), column);
            return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        if (text(2) != "prefs") others.insert(text(1));
        else if (text(0) == "table" && text(1) == "prefs") prefsTable = true;
    }
    if (code != SQLITE_DONE) return failedWith(db, code);
    if (!anything) return {Verdict::Empty, {}, "", {}};
    if (!others.empty()) {
        std::string names;
        for (const std::string& name : others) names += (names.empty() ? "" : ", ") + name;
        return failed(Verdict::Foreign, "it holds another program's tables: " + names);
    }
    if (!prefsTable) return failed(Verdict::Foreign, "its prefs is not a table");

    code = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs')", -1, &raw, nullptr);
    Statement columns(raw);
    if (code != SQLITE_OK) return failedWith(db, code);
    std::string names;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW)
        names += std::string(names.empty() ? "" : ",") + reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
    if (code != SQLITE_DONE) return failedWith(db, code);
    if (names != "key,value") return failed(Verdict::Foreign, "its prefs table has other columns: " + names);
    return {Verdict::Ours, {}, "", {}};
}

Examination checkPages(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
    Statement check(raw);
    if (code != SQLITE_OK) return failedWith(db, code);
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return failedWith(db, code);
    const unsigned char* text = sqlite3_column_text(check.get(), 0);
    std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
    if (verdict != "ok") return failed(Verdict::Damaged, "integrity check: " + verdict);
    return {Verdict::Ours, {}, "", {}};
}

// How a row that is not a text key with an int value looks, for the log.
std::string describeUnreadable(sqlite3_stmt* row) {
    auto kind = [](int type) {
        switch (type) {
            case SQLITE_INTEGER: return "an integer beyond an int";
            case SQLITE_FLOAT: return "a real";
            case SQLITE_TEXT: return "text";
            case SQLITE_BLOB: return "a blob";
            default: return "null";
        }
    };
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return std::string("a key stored as ") + kind(sqlite3_column_type(row, 0));
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), sqlite3_column_bytes(row, 0));
    return printableKey(key) + " (" + kind(sqlite3_column_type(row, 1)) + ")";
}

Examination readRows(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &raw, nullptr);
    Statement select(raw);
    if (code != SQLITE_OK) return failedWith(db, code);
    Examination read{Verdict::Ours, {}, "", {}};
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        // A value we did not write is read as missing, alone: the rest of the save is still the player's.
        const bool intValue = sqlite3_column_type(row, 1) == SQLITE_INTEGER &&
                              sqlite3_column_int64(row, 1) >= INT_MIN && sqlite3_column_int64(row, 1) <= INT_MAX;
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT || !intValue) {
            read.unreadable.push_back(describeUnreadable(row));
            continue;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), sqlite3_column_bytes(row, 0));
        read.values[std::move(key)] = static_cast<int>(sqlite3_column_int64(row, 1));
    }
    if (code != SQLITE_DONE) return failedWith(db, code);
    return read;
}

// A path as an SQLite URI names it: the characters that end or escape a path are escaped.
std::string fileUri(const std::string& path) {
    std::error_code ignored;
    std::string absolute = std::filesystem::absolute(path, ignored).lexically_normal().string();
    std::string uri = "file:";
    for (char c : absolute) {
        if (c == '%') uri += "%25";
        else if (c == '?') uri += "%3f";
        else if (c == '#') uri += "%23";
        else uri += c;
    }
    return uri;
}

}  // namespace

Verdict verdictForError(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Verdict::Locked;
        case SQLITE_READONLY:
            return code == SQLITE_READONLY_ROLLBACK ? Verdict::NeedsRecovery : Verdict::OutOfReach;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a schema that does not parse, say: the file's words, not the machine's
            return Verdict::Damaged;
        default:  // cannot open, permissions, I/O, memory, a full disk: nothing known about the file
            return Verdict::OutOfReach;
    }
}

Examination readContents(sqlite3* db) {
    Examination schema = classifySchema(db);
    if (schema.verdict != Verdict::Ours) return schema;
    Examination pages = checkPages(db);
    if (pages.verdict != Verdict::Ours) return pages;
    return readRows(db);
}

Examination examine(const std::string& path, const char* vfs, int waitMs, bool immutable) {
    sqlite3* raw = nullptr;
    const std::string name = immutable ? fileUri(path) + "?immutable=1" : path;
    int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0), vfs);
    Database db(raw);  // a handle is returned even when the open fails, and must be closed
    if (code != SQLITE_OK) return failedWith(raw, code);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, waitMs);
    setCheckpointOnClose(raw, false);
    return readContents(raw);
}

}  // namespace platform
