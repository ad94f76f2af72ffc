#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

#include "platform/sqlite/sqlite_preferences.h"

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

    std::unique_ptr<Preferences> open(LogLines& log) { return engine::makeSqlitePreferences(dbPath_, log.sink()); }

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
    auto prefs = engine::makeSqlitePreferences(path.string(), nullptr);
    for (const auto& key : allFlagKeys()) prefs->setInt(key, 1);
}

const DamagedFile kDamagedFiles[] = {
    {"Text", [](const fs::path& path) { writeFile(path, std::string(3000, 'x') + "not a database\n"); }},
    {"CorruptPage",
     [](const fs::path& path) {
         writeSavedFlags(path);
         std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(4096);  // the second page: the table's b-tree
         file << std::string(64, '\xff');
     }},
    {"ForeignTable",
     [](const fs::path& path) { runSql(path, "CREATE TABLE prefs(name TEXT, score REAL); INSERT INTO prefs VALUES('a', 1.5);"); }},
    {"NonIntegerValue",
     [](const fs::path& path) {
         runSql(path,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                "INSERT INTO prefs VALUES('flag000', 'yes');");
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

// ---- Killed in the middle of saving -------------------------------------

// Saves all 256 flags under one generation number after another until killed,
// and after each commit that returned tells the parent its number.
[[noreturn]] void saveGenerationsUntilKilled(const std::string& path, int reportFd) {
    alarm(30);  // never outlive a parent that died
    bool failed = false;
    auto prefs = engine::makeSqlitePreferences(path, [&failed](const std::string&) { failed = true; });
    for (int generation = prefs->getInt("flag000") + 1; !failed; ++generation) {
        for (const auto& key : allFlagKeys()) prefs->setInt(key, generation);
        prefs->commit();
        if (!failed && write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
    _exit(3);
}

std::vector<int> readReports(int fd) {
    std::vector<int> reports;
    int generation;
    while (read(fd, &generation, sizeof generation) == sizeof generation) reports.push_back(generation);
    return reports;
}

TEST_F(SqlitePreferencesTest, SaveKilledAtAnyMomentLeavesOneWholeGeneration) {
    constexpr int kRounds = 200;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 30000);

    int stored = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            saveGenerationsUntilKilled(dbPath_, pipeFds[1]);
        }
        close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
        std::vector<int> reports = readReports(pipeFds[0]);
        close(pipeFds[0]);
        const int lastCommitted = reports.empty() ? stored : reports.back();

        LogLines log;
        auto prefs = open(log);
        ASSERT_TRUE(log.lines.empty()) << log.lines.front();
        const int previous = stored;
        stored = prefs->getInt("flag000");
        for (const auto& key : allFlagKeys()) {
            ASSERT_EQ(prefs->hasKey(key), stored != 0) << key;
            ASSERT_EQ(prefs->getInt(key), stored) << key << ": a save landed in part";
        }
        ASSERT_GE(stored, previous) << "a save that had landed was lost";
        ASSERT_GE(stored, lastCommitted) << "commit() returned before the save was durable";
        ASSERT_LE(stored, lastCommitted + 1) << "more saves landed than were made";
    }
    EXPECT_GT(stored, 0) << "no save ever landed; the test proved nothing";
}

}  // namespace
