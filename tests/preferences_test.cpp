#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/sqlite/sqlite_preferences.h"
#include "tests/support/power_cut_vfs.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

std::string flagKey(int i) {
    char key[16];
    std::snprintf(key, sizeof key, "flag%03d", i);
    return key;
}

const std::vector<std::string>& allFlagKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        for (int i = 0; i < 256; ++i) out.push_back(flagKey(i));
        return out;
    }();
    return keys;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void runSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

struct LogLines {
    std::vector<std::string> lines;
    engine::PrefsLog sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

class ScratchDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "oneroom-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        dbPath_ = (dir_ / "prefs.db").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::unique_ptr<Preferences> open(LogLines& log) { return platform::makeSqlitePreferences(dbPath_, log.sink()); }

    fs::path dir_;
    std::string dbPath_;
};

// Keys and values that a store must keep exactly: odd characters catch SQL
// built from strings, the extremes catch narrowing.
const std::vector<std::pair<std::string, int>> kAwkwardEntries = {
    {"flag000", 1},
    {"flag255", 0},
    {"gd001", -1},
    {"", 42},
    {"it's", INT_MAX},
    {"'); DROP TABLE prefs; --", INT_MIN},
    {"キー", 7},
    {std::string(1000, 'k'), 3},
};

// ---- Behaviour both stores share ------------------------------------------

struct StoreKind {
    const char* name;
    bool onDisk;
    friend void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }
};

class PreferencesContract : public ScratchDirTest, public ::testing::WithParamInterface<StoreKind> {
protected:
    std::unique_ptr<Preferences> makeStore() {
        return GetParam().onDisk ? open(log_) : engine::makeMemoryPreferences();
    }
    LogLines log_;
};

TEST_P(PreferencesContract, MissingKeyReadsFallback) {
    auto prefs = makeStore();
    EXPECT_FALSE(prefs->hasKey("flag000"));
    EXPECT_EQ(prefs->getInt("flag000"), 0);
    EXPECT_EQ(prefs->getInt("flag000", -7), -7);
    EXPECT_TRUE(log_.lines.empty());
}

TEST_P(PreferencesContract, WritesReadBackAtOnceBeforeAndAfterCommit) {
    auto prefs = makeStore();
    for (const auto& [key, value] : kAwkwardEntries) prefs->setInt(key, value);
    for (const auto& [key, value] : kAwkwardEntries) {
        EXPECT_TRUE(prefs->hasKey(key)) << key;
        EXPECT_EQ(prefs->getInt(key, 99), value) << key;
    }
    prefs->commit();
    for (const auto& [key, value] : kAwkwardEntries) EXPECT_EQ(prefs->getInt(key, 99), value) << key;
    EXPECT_FALSE(prefs->hasKey("flag001"));
    EXPECT_TRUE(log_.lines.empty());
}

TEST_P(PreferencesContract, OverwriteReplacesOnlyThatKey) {
    auto prefs = makeStore();
    prefs->setInt("flag000", 1);
    prefs->setInt("flag001", 1);
    prefs->commit();
    prefs->setInt("flag000", 0);
    EXPECT_EQ(prefs->getInt("flag000", 99), 0);
    EXPECT_TRUE(prefs->hasKey("flag000"));  // a written 0 is not a missing key
    EXPECT_EQ(prefs->getInt("flag001"), 1);
}

INSTANTIATE_TEST_SUITE_P(PrefsStores, PreferencesContract,
                         ::testing::Values(StoreKind{"Memory", false}, StoreKind{"Sqlite", true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Durability of the on-disk store ---------------------------------------

using SqlitePreferencesTest = ScratchDirTest;

TEST_F(SqlitePreferencesTest, ReopenRestoresCommittedValuesInNewNestedDirectory) {
    dbPath_ = (dir_ / "data" / "oneroom" / "prefs.db").string();
    LogLines log;
    {
        auto prefs = open(log);
        for (const auto& [key, value] : kAwkwardEntries) prefs->setInt(key, value ^ 5);
        for (const auto& [key, value] : kAwkwardEntries) prefs->setInt(key, value);  // last write wins
        prefs->commit();
    }
    auto reopened = open(log);
    for (const auto& [key, value] : kAwkwardEntries) EXPECT_EQ(reopened->getInt(key, 99), value) << key;
    EXPECT_FALSE(reopened->hasKey("flag001"));
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(SqlitePreferencesTest, WritesReachOtherHandlesOnlyAtCommitOrClose) {
    LogLines log;
    auto writer = open(log);
    writer->setInt("flag000", 1);
    writer->commit();
    writer->setInt("flag000", 2);
    writer->setInt("flag001", 5);

    EXPECT_EQ(open(log)->getInt("flag000"), 1);
    EXPECT_FALSE(open(log)->hasKey("flag001"));

    writer->commit();
    EXPECT_EQ(open(log)->getInt("flag000"), 2);
    EXPECT_EQ(open(log)->getInt("flag001"), 5);

    writer->setInt("flag002", 9);
    writer.reset();  // closing commits what is pending
    EXPECT_EQ(open(log)->getInt("flag002"), 9);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SqlitePreferencesTest, FailedCommitLogsOnceAndKeepsWritesForTheNextCommit) {
    LogLines log;
    auto prefs = open(log);
    prefs->setInt("flag000", 1);
    prefs->commit();

    sqlite3* rival = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath_.c_str(), &rival), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    prefs->commit();  // nothing pending: must not even try, so no failure
    EXPECT_TRUE(log.lines.empty());

    prefs->setInt("flag000", 7);
    prefs->commit();
    prefs->setInt("flag001", 8);
    prefs->commit();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(dbPath_), std::string::npos) << log.lines[0];
    EXPECT_EQ(prefs->getInt("flag000"), 7);

    sqlite3_exec(rival, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(rival);
    prefs->commit();
    EXPECT_EQ(log.lines.size(), 1u);

    LogLines reopenLog;
    auto reopened = open(reopenLog);
    EXPECT_EQ(reopened->getInt("flag000"), 7);
    EXPECT_EQ(reopened->getInt("flag001"), 8);
}

// A rival holding the write lock makes every write the store tries fail
// loudly, so a quiet commit is one that wrote nothing.
TEST_F(SqlitePreferencesTest, SaveWritesOnlyTheKeysThatChanged) {
    LogLines log;
    auto prefs = open(log);
    for (const auto& key : allFlagKeys()) prefs->setInt(key, 1);
    prefs->commit();

    sqlite3* rival = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath_.c_str(), &rival), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    for (const auto& key : allFlagKeys()) prefs->setInt(key, 1);  // the same save again
    prefs->setInt("flag007", 0);
    prefs->setInt("flag007", 1);  // changed and changed back within the frame
    prefs->commit();
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();

    prefs->setInt("flag007", 0);
    prefs->commit();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("keeping 1 unsaved"), std::string::npos) << log.lines[0];

    sqlite3_exec(rival, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(rival);
    prefs->commit();
    prefs.reset();
    auto reopened = open(log);
    EXPECT_EQ(reopened->getInt("flag007"), 0);
    EXPECT_EQ(reopened->getInt("flag008"), 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SqlitePreferencesTest, DatabaseLockedByAnotherProcessIsNotTakenForDamaged) {
    LogLines log;
    open(log)->setInt("flag000", 1);

    sqlite3* rival = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath_.c_str(), &rival), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(rival, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    auto prefs = open(log);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(dbPath_), std::string::npos) << log.lines[0];
    EXPECT_FALSE(fs::exists(dbPath_ + ".damaged"));
    prefs->setInt("flag001", 1);  // still a working store for this run
    EXPECT_EQ(prefs->getInt("flag001"), 1);
    prefs.reset();

    sqlite3_exec(rival, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(rival);
    EXPECT_EQ(open(log)->getInt("flag000"), 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

// ---- Damaged files ----------------------------------------------------------

struct DamagedFile {
    const char* name;
    std::function<void(const fs::path&)> make;
    friend void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }
};

void writeSavedFlags(const fs::path& path) {
    auto prefs = platform::makeSqlitePreferences(path.string(), nullptr);
    for (const auto& key : allFlagKeys()) prefs->setInt(key, 1);
}

// Our table in the old journal mode, with a write cut short after SQLite had
// spilled pages into the file: a journal that must be played back is left beside it.
void writeInterruptedSave(const fs::path& path) {
    runSql(path,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
           "WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < 1999) "
           "INSERT INTO prefs SELECT printf('a%04d', x), x FROM n;");
    pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA cache_size=1; BEGIN;"
                     "WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < 4999) "
                     "INSERT INTO prefs SELECT printf('z%04d', x), x FROM n;",
                     nullptr, nullptr, nullptr);
        _exit(0);  // before the commit
    }
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(fs::exists(path.string() + "-journal"));
}

const DamagedFile kDamagedFiles[] = {
    // Playing the journal back would write into the file before it is judged.
    {"InterruptedSaveOverADamagedPage",
     [](const fs::path& path) {
         writeInterruptedSave(path);
         // Damage the header of a page that the journal does not hold, so that playing it back cannot mend it.
         const std::string journal = readFile(path.string() + "-journal");
         auto word = [&](size_t at) {
             return static_cast<uint32_t>(static_cast<unsigned char>(journal[at])) << 24 |
                    static_cast<unsigned char>(journal[at + 1]) << 16 | static_cast<unsigned char>(journal[at + 2]) << 8 |
                    static_cast<unsigned char>(journal[at + 3]);
         };
         const uint32_t records = word(8), pagesBefore = word(16), sector = word(20), pageSize = word(24);
         std::set<uint32_t> journaled;
         for (uint32_t r = 0; r < records; ++r) journaled.insert(word(sector + r * (pageSize + 8)));
         ASSERT_GT(records, 0u) << "no page was spilled: the journal has nothing to play back";
         uint32_t page = 2;
         while (journaled.contains(page)) ++page;
         ASSERT_LT(page, pagesBefore);
         std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
         file << std::string(8, '\xff');
     }},
    {"Text", [](const fs::path& path) { writeFile(path, std::string(3000, 'x') + "not a database\n"); }},
    {"CorruptPage",
     [](const fs::path& path) {
         writeSavedFlags(path);
         std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(4096);  // the second page: the table's b-tree
         file << std::string(64, '\xff');
     }},
};

class PrefsDamagedFileTest : public ScratchDirTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(PrefsDamagedFileTest, IsMovedAsideWithOneLineAndAnEmptyStoreStarts) {
    GetParam().make(dbPath_);
    const std::string original = readFile(dbPath_);
    const std::string aside = dbPath_ + ".damaged";

    LogLines log;
    auto prefs = open(log);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(dbPath_ + " "), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(aside), std::string::npos) << log.lines[0];
    EXPECT_EQ(log.lines[0].find('\n'), std::string::npos);
    EXPECT_TRUE(readFile(aside) == original) << "the damaged file was not kept as it was";
    EXPECT_FALSE(prefs->hasKey("flag000"));

    prefs->setInt("flag000", 3);
    prefs.reset();
    LogLines reopenLog;
    EXPECT_EQ(open(reopenLog)->getInt("flag000"), 3);
    EXPECT_TRUE(reopenLog.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(PrefsDamage, PrefsDamagedFileTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Values that are not ours ------------------------------------------------

// One row another program wrote beside a saved game: the row reads as missing,
// the rest of the save is the player's.
struct UnreadableValue {
    const char* name;
    const char* row;  // an INSERT into prefs
    const char* says;
    friend void PrintTo(const UnreadableValue& value, std::ostream* out) { *out << value.name; }
};

const UnreadableValue kUnreadableValues[] = {
    {"Text", "INSERT INTO prefs VALUES('flag000', 'yes')", "flag000 (text)"},
    {"Real", "INSERT INTO prefs VALUES('flag000', 1.5)", "flag000 (a real)"},
    {"Blob", "INSERT INTO prefs VALUES('flag000', x'01')", "flag000 (a blob)"},
    {"BeyondAnInt", "INSERT INTO prefs VALUES('flag000', 4294967297)", "flag000 (an integer beyond an int)"},
    {"KeyStoredAsABlob", "INSERT INTO prefs VALUES(x'666c6167303030', 1)", "a key stored as a blob"},
};

class PrefsUnreadableValueTest : public ScratchDirTest, public ::testing::WithParamInterface<UnreadableValue> {};

TEST_P(PrefsUnreadableValueTest, ReadsAsMissingInOneLineAndTheRestOfTheSaveIsKept) {
    writeSavedFlags(dbPath_);
    runSql(dbPath_, "DELETE FROM prefs WHERE key = 'flag000'");
    runSql(dbPath_, GetParam().row);

    LogLines log;
    auto prefs = open(log);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("1 stored values in " + dbPath_ + " are not integers and are read as missing: " +
                                GetParam().says),
              std::string::npos)
        << log.lines[0];
    EXPECT_FALSE(prefs->hasKey("flag000"));
    EXPECT_EQ(prefs->getInt("flag001"), 1);
    EXPECT_EQ(prefs->getInt("flag255"), 1);
    EXPECT_FALSE(fs::exists(dbPath_ + ".damaged")) << "one foreign value set the whole save aside";

    prefs->setInt("flag000", 1);  // the next save writes the key over it
    EXPECT_EQ(prefs->commit(), engine::SaveOutcome::Landed);
    prefs.reset();
    LogLines reopenLog;
    EXPECT_EQ(open(reopenLog)->getInt("flag000"), 1);
}

INSTANTIATE_TEST_SUITE_P(PrefsUnreadable, PrefsUnreadableValueTest, ::testing::ValuesIn(kUnreadableValues),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Interrupted writes of the old journal mode ---------------------------------

struct InterruptedFile {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool holdsRows;  // the rows writeInterruptedSave commits
    friend void PrintTo(const InterruptedFile& file, std::ostream* out) { *out << file.name; }
};

// The first header of a rollback journal that holds no page yet (a write cut
// short before it saved anything): magic, no records, a nonce, nothing before.
void writeEmptyJournal(const fs::path& path) {
    std::string header(512, '\0');
    const unsigned char start[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7, 0, 0, 0, 0, 0x1e, 0x3e, 0x73, 0xeb,
                                   0, 0, 0, 0, 0, 0, 0x02, 0x00, 0, 0, 0x10, 0x00};
    std::copy(std::begin(start), std::end(start), header.begin());
    writeFile(path.string() + "-journal", header);
}

const InterruptedFile kInterruptedFiles[] = {
    {"AsLeft", writeInterruptedSave, true},
    // Far larger than its pages, with nothing in the rest: played back where it lies, not copied.
    {"HugeAndSparse",
     [](const fs::path& path) {
         writeInterruptedSave(path);
         fs::resize_file(path, 1ull << 30);
     },
     true},
    // A new file killed as it switched to WAL: played back, it is an empty store in WAL mode.
    {"SwitchToWalCutShort",
     [](const fs::path& path) {
         runSql(path, "PRAGMA journal_mode=WAL;");
         writeEmptyJournal(path);
     },
     false},
};

class PrefsInterruptedSaveTest : public ScratchDirTest, public ::testing::WithParamInterface<InterruptedFile> {};

// In a child that may write no file beyond 64 MB and whose scratch folder is
// watched: playing the journal back copies nothing.
TEST_P(PrefsInterruptedSaveTest, IsPlayedBackInPlaceNotSetAside) {
    GetParam().make(dbPath_);
    const fs::path scratch = dir_ / "tmp";
    fs::create_directory(scratch);
    pid_t child = fork();
    if (child == 0) {
        alarm(30);
        rlimit limit{64u << 20, 64u << 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        setenv("TMPDIR", scratch.c_str(), 1);
        LogLines log;
        auto prefs = platform::makeSqlitePreferences(dbPath_, log.sink());
        const bool read = prefs->getInt("a1999", 0) == (GetParam().holdsRows ? 1999 : 0) && !prefs->hasKey("z0000");
        _exit(!log.lines.empty() ? 3 : !read ? 4 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_NE(WEXITSTATUS(status), 3) << "the store said something as it opened";
    EXPECT_NE(WEXITSTATUS(status), 4) << "the saved rows were not read, or a save that never committed was kept";
    EXPECT_TRUE(fs::is_empty(scratch)) << "the file was copied to play it back";
    EXPECT_FALSE(fs::exists(dbPath_ + ".damaged"));
    EXPECT_FALSE(fs::exists(dbPath_ + "-journal")) << "the journal was not played back";
}

INSTANTIATE_TEST_SUITE_P(PrefsInterrupted, PrefsInterruptedSaveTest, ::testing::ValuesIn(kInterruptedFiles),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SqlitePreferencesTest, DamagedFileTakesItsCompanionsAndTheNextFreeName) {
    writeFile(dbPath_, "not a database");
    writeFile(dbPath_ + "-wal", "stale wal");
    writeFile(dbPath_ + "-shm", "stale shm");
    writeFile(dbPath_ + ".damaged", "an earlier casualty");

    LogLines log;
    auto prefs = open(log);
    const std::string aside = dbPath_ + ".damaged.1";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(aside), std::string::npos) << log.lines[0];
    EXPECT_EQ(readFile(dbPath_ + ".damaged"), "an earlier casualty");
    EXPECT_EQ(readFile(aside), "not a database");
    EXPECT_EQ(readFile(aside + "-wal"), "stale wal");
    EXPECT_TRUE(fs::exists(aside + "-shm"));  // only an index of the WAL, which SQLite may rebuild

    prefs->setInt("flag000", 1);
    prefs->commit();
    EXPECT_EQ(open(log)->getInt("flag000"), 1);
    EXPECT_EQ(log.lines.size(), 1u);
}

// ---- Another program's database ---------------------------------------------

struct ForeignFile {
    const char* name;
    const char* sql;
    friend void PrintTo(const ForeignFile& file, std::ostream* out) { *out << file.name; }
};

const ForeignFile kForeignFiles[] = {
    {"OtherTables", "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3);"},
    {"OtherTablesInWalMode", "PRAGMA journal_mode=WAL; CREATE TABLE scores(name TEXT); INSERT INTO scores VALUES('bo');"},
    {"OurTableBesideOthers",
     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID; CREATE TABLE notes(t TEXT);"},
    {"PrefsWithOtherColumns", "CREATE TABLE prefs(name TEXT, score REAL); INSERT INTO prefs VALUES('a', 1.5);"},
    {"PrefsIsAView", "CREATE VIEW prefs AS SELECT 'flag000' AS key, 1 AS value;"},
};

class PrefsForeignFileTest : public ScratchDirTest, public ::testing::WithParamInterface<ForeignFile> {};

TEST_P(PrefsForeignFileTest, IsRefusedInOneLineAndLeftUntouched) {
    runSql(dbPath_, GetParam().sql);
    const std::string original = readFile(dbPath_);
    const auto modified = fs::last_write_time(dbPath_);

    LogLines log;
    auto prefs = open(log);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(dbPath_ + " is not a preferences file"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("progress cannot be saved"), std::string::npos) << log.lines[0];
    EXPECT_FALSE(prefs->hasKey("flag000"));
    prefs->setInt("flag000", 1);  // the game plays on, in memory
    prefs->commit();
    EXPECT_EQ(prefs->getInt("flag000"), 1);
    prefs.reset();

    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(readFile(dbPath_) == original) << "another program's database was changed";
    EXPECT_EQ(fs::last_write_time(dbPath_), modified);
    EXPECT_FALSE(fs::exists(dbPath_ + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(PrefsForeign, PrefsForeignFileTest, ::testing::ValuesIn(kForeignFiles),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- A healthy file that cannot be written ----------------------------------

// What a store did in a child process, as the child reported it.
struct ChildStore {
    std::vector<std::string> log;
    std::map<std::string, int> read;  // flag000, flag255 as first read; flag001 after this run's write; the last commit's outcome
    std::string failure;
};

// Opens the store in a child that is not root (root ignores file modes, so a
// read-only case run as root would prove nothing), reads the saved game,
// plays three frames that each write, and closes. Waits for locks are counted
// through the power-cut VFS, not slept.
ChildStore runStoreAsPlayer(const std::string& path) {
    int fds[2];
    if (pipe(fds) != 0) return {{}, {}, "no pipe"};
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        alarm(30);
        FILE* out = fdopen(fds[1], "w");
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
            std::fprintf(out, "failure cannot drop root\n");
            _exit(0);
        }
        powercut::PowerCutVfs::instance().powerOn();
        auto prefs = platform::makeSqlitePreferences(
            path, [out](const std::string& line) { std::fprintf(out, "log %s\n", line.c_str()); },
            {powercut::PowerCutVfs::kName});
        std::fprintf(out, "read flag000 %d\nread flag255 %d\n", prefs->getInt("flag000", -1), prefs->getInt("flag255", -1));
        engine::SaveOutcome said = engine::SaveOutcome::Landed;
        for (int frame = 0; frame < 3; ++frame) {
            prefs->setInt("flag001", 1);
            said = prefs->commit();
        }
        std::fprintf(out, "read flag001 %d\nread outcome %d\n", prefs->getInt("flag001", -1), static_cast<int>(said));
        prefs.reset();
        std::fclose(out);
        _exit(0);
    }
    close(fds[1]);
    ChildStore result;
    FILE* in = fdopen(fds[0], "r");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, in)) {
        std::string line(buffer);
        line.pop_back();
        char key[16];
        int value = 0;
        if (line.rfind("log ", 0) == 0) result.log.push_back(line.substr(4));
        else if (line.rfind("failure ", 0) == 0) result.failure = line.substr(8);
        else if (std::sscanf(line.c_str(), "read %15s %d", key, &value) == 2) result.read[key] = value;
        else result.failure = line;
    }
    std::fclose(in);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) result.failure = "the child died, status " + std::to_string(status);
    return result;
}

// Something that holds the file for the length of a case, released by its deleter.
using Hold = std::shared_ptr<void>;

Hold rivalConnection(const std::string& path, const char* sql) {
    sqlite3* rival = nullptr;
    sqlite3_open(path.c_str(), &rival);
    EXPECT_EQ(sqlite3_exec(rival, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(rival);
    return Hold(rival, [](void* db) { sqlite3_close(static_cast<sqlite3*>(db)); });
}

Hold changedMode(const fs::path& path, fs::perms during, fs::perms after) {
    fs::permissions(path, during);
    return Hold(new fs::path(path), [after](void* p) {
        auto* held = static_cast<fs::path*>(p);
        fs::permissions(*held, after);
        delete held;
    });
}

struct UnwritableCase {
    const char* name;
    std::function<Hold(const fs::path& dir, const std::string& db)> make;
    const char* says;
    engine::SaveOutcome commitSays;
    friend void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }
};

const UnwritableCase kUnwritableCases[] = {
    {"ReadOnlyFile", [](const fs::path&, const std::string& db) { return changedMode(db, fs::perms(0444), fs::perms(0644)); },
     "cannot be written (the file is read-only)", engine::SaveOutcome::ReadOnly},
    {"ReadOnlyFolder", [](const fs::path& dir, const std::string&) { return changedMode(dir, fs::perms(0555), fs::perms(0755)); },
     "cannot be written", engine::SaveOutcome::ReadOnly},
    {"LockedByAnotherProcess",
     [](const fs::path&, const std::string& db) { return rivalConnection(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"); },
     "is locked by another program", engine::SaveOutcome::OpenElsewhere},
    {"WriteLockedByAnotherProcess",
     [](const fs::path&, const std::string& db) { return rivalConnection(db, "BEGIN IMMEDIATE;"); },
     "could not be written (database is locked)", engine::SaveOutcome::OpenElsewhere},
};

class PrefsUnwritableFileTest : public ScratchDirTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(PrefsUnwritableFileTest, IsReadKeptAsItIsAndSaidOnceThatProgressCannotBeSaved) {
    {
        auto saved = platform::makeSqlitePreferences(dbPath_, nullptr);
        saved->setInt("flag000", 1);
        saved->setInt("flag255", 1);
    }
    // The player's own folder and file, as the child who plays is not root.
    ASSERT_EQ(chown(dir_.c_str(), 65534, 65534) == 0 || geteuid() != 0, true);
    ASSERT_EQ(chown(dbPath_.c_str(), 65534, 65534) == 0 || geteuid() != 0, true);
    const std::string original = readFile(dbPath_);
    const auto modified = fs::last_write_time(dbPath_);

    ChildStore child;
    {
        Hold hold = GetParam().make(dir_, dbPath_);
        child = runStoreAsPlayer(dbPath_);
    }
    if (child.failure == "cannot drop root") GTEST_SKIP() << "root that cannot become another user ignores file modes";
    ASSERT_EQ(child.failure, "");
    ASSERT_EQ(child.log.size(), 1u) << child.log.back();
    EXPECT_NE(child.log[0].find(dbPath_ + " " + GetParam().says), std::string::npos) << child.log[0];
    EXPECT_NE(child.log[0].find("progress cannot be saved"), std::string::npos) << child.log[0];
    EXPECT_EQ(child.read["flag000"], 1) << "the saved game was not seen";
    EXPECT_EQ(child.read["flag255"], 1);
    EXPECT_EQ(child.read["flag001"], 1) << "the game's own writes must read back for the run";
    EXPECT_EQ(child.read["outcome"], static_cast<int>(GetParam().commitSays)) << "the save did not say why it did not land";

    EXPECT_TRUE(readFile(dbPath_) == original) << "the file was changed";
    EXPECT_EQ(fs::last_write_time(dbPath_), modified);
    EXPECT_FALSE(fs::exists(dbPath_ + ".damaged"));
    LogLines log;
    auto reopened = open(log);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(reopened->getInt("flag000"), 1);
}

INSTANTIATE_TEST_SUITE_P(PrefsUnwritable, PrefsUnwritableFileTest, ::testing::ValuesIn(kUnwritableCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Locks in play -------------------------------------------------------------

std::unique_ptr<Preferences> openThroughPowerCutVfs(const std::string& path, LogLines& log) {
    return platform::makeSqlitePreferences(path, log.sink(), {powercut::PowerCutVfs::kName});
}

TEST_F(SqlitePreferencesTest, LockTakenInPlayIsWaitedForOnceThenRetriedEachFrameWithoutWaiting) {
    powercut::PowerCutVfs& vfs = powercut::PowerCutVfs::instance();
    vfs.powerOn();
    LogLines log;
    auto prefs = openThroughPowerCutVfs(dbPath_, log);
    prefs->setInt("flag000", 1);
    prefs->commit();

    Hold rival = rivalConnection(dbPath_, "BEGIN IMMEDIATE;");
    vfs.sleptMicros = 0;
    prefs->setInt("flag000", 2);
    prefs->commit();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_GT(vfs.sleptMicros, 0) << "the first write did not wait for the lock at all";
    EXPECT_LE(vfs.sleptMicros, 100'000) << "the first write waited longer than a few frames";
    const long waited = vfs.sleptMicros;
    for (int frame = 0; frame < 100; ++frame) {
        prefs->setInt("flag001", frame);
        prefs->commit();
    }
    EXPECT_EQ(vfs.sleptMicros, waited) << "a frame waited for the lock again";
    EXPECT_EQ(log.lines.size(), 1u);

    rival.reset();
    prefs->commit();
    prefs.reset();
    auto reopened = open(log);
    EXPECT_EQ(reopened->getInt("flag000"), 2);
    EXPECT_EQ(reopened->getInt("flag001"), 99);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SqlitePreferencesTest, LockedAtOpenReadsWhatIsThereAndSavesOnceFreeKeepingTheOtherProgramsWrites) {
    {
        auto saved = platform::makeSqlitePreferences(dbPath_, nullptr);
        saved->setInt("flag000", 1);
        saved->setInt("flag002", 5);
    }
    powercut::PowerCutVfs& vfs = powercut::PowerCutVfs::instance();
    vfs.powerOn();
    Hold rival = rivalConnection(dbPath_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;");
    LogLines log;
    auto prefs = openThroughPowerCutVfs(dbPath_, log);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("is locked by another program"), std::string::npos) << log.lines[0];
    EXPECT_EQ(prefs->getInt("flag000"), 1);

    const long waitedAtOpen = vfs.sleptMicros;
    prefs->setInt("flag001", 1);
    prefs->setInt("flag002", 5);  // what the file holds: only written if the other program changed it
    prefs->commit();
    prefs->commit();
    EXPECT_EQ(vfs.sleptMicros, waitedAtOpen) << "a frame waited for the lock";

    // The other program saves its own change before it lets go.
    sqlite3* holder = static_cast<sqlite3*>(rival.get());
    ASSERT_EQ(sqlite3_exec(holder, "INSERT INTO prefs VALUES('flag003', 7); UPDATE prefs SET value = 6 WHERE key = 'flag002'; COMMIT;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(holder);
    rival.reset();
    prefs->commit();
    EXPECT_EQ(prefs->getInt("flag003"), 7) << "the file's values replace those read past the lock";
    EXPECT_EQ(prefs->getInt("flag002"), 5) << "this run's write goes over the other program's";
    prefs.reset();

    auto reopened = open(log);
    EXPECT_EQ(reopened->getInt("flag000"), 1);
    EXPECT_EQ(reopened->getInt("flag001"), 1);
    EXPECT_EQ(reopened->getInt("flag002"), 5);
    EXPECT_EQ(reopened->getInt("flag003"), 7);
    EXPECT_EQ(log.lines.size(), 1u);
}

// ---- A save that cannot land -------------------------------------------------------

struct BlockedSave {
    const char* name;
    std::function<Hold(const std::string& db)> block;  // released when the hold goes
    engine::SaveOutcome says;
    friend void PrintTo(const BlockedSave& c, std::ostream* out) { *out << c.name; }
};

const BlockedSave kBlockedSaves[] = {
    {"DiskFull",
     [](const std::string&) {
         powercut::PowerCutVfs::instance().diskFull = true;
         return Hold(static_cast<void*>(nullptr), [](void*) { powercut::PowerCutVfs::instance().diskFull = false; });
     },
     engine::SaveOutcome::StorageFull},
    {"WriteLockedByAnotherProgram", [](const std::string& db) { return rivalConnection(db, "BEGIN IMMEDIATE;"); },
     engine::SaveOutcome::OpenElsewhere},
    // Another game asks for the store and has it until it closes.
    {"TakenOverByAnotherGame",
     [](const std::string& db) {
         auto other = platform::makeSqlitePreferences(db, nullptr);
         other->takeOver();
         return Hold(other.release(), [](void* p) { delete static_cast<Preferences*>(p); });
     },
     engine::SaveOutcome::OpenElsewhere},
};

class PrefsBlockedSaveTest : public ScratchDirTest, public ::testing::WithParamInterface<BlockedSave> {};

TEST_P(PrefsBlockedSaveTest, SaysWhyKeepsTheSaveAndLandsItWholeOnceItCan) {
    powercut::PowerCutVfs::instance().powerOn();
    LogLines log;
    auto prefs = openThroughPowerCutVfs(dbPath_, log);
    for (const auto& key : allFlagKeys()) prefs->setInt(key, 1);
    ASSERT_EQ(prefs->commit(), engine::SaveOutcome::Landed);

    Hold block = GetParam().block(dbPath_);
    for (int i = 0; i < 256; ++i) prefs->setInt(flagKey(i), i % 2);
    EXPECT_EQ(prefs->commit(), GetParam().says);
    EXPECT_EQ(prefs->commit(), GetParam().says) << "the retry at the next frame";
    EXPECT_EQ(prefs->outcome(), GetParam().says);
    EXPECT_EQ(prefs->getInt("flag002"), 0) << "the game reads what it saved";
    {
        LogLines readerLog;
        EXPECT_EQ(open(readerLog)->getInt("flag002"), 1) << "a save that did not land reached the file";
    }

    block.reset();
    EXPECT_EQ(prefs->commit(), engine::SaveOutcome::Landed);
    prefs.reset();
    LogLines reopenLog;
    auto reopened = open(reopenLog);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(reopened->getInt(flagKey(i)), i % 2) << flagKey(i) << ": the save landed in part";
}

INSTANTIATE_TEST_SUITE_P(PrefsBlocked, PrefsBlockedSaveTest, ::testing::ValuesIn(kBlockedSaves),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
