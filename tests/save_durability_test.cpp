// The game's own save, through its own frame commit, against the two ways a
// machine stops in the middle of it: the process killed (the operating system
// keeps what was written) and the power cut (only what was synced is kept,
// the rest is dropped or torn). After either, the store opens without a word,
// holds one whole saved generation, and has every save the game reported done.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <fstream>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <vector>

#include "app/script_player.h"
#include "engine/engine.h"
#include "game/game.h"
#include "game/state/flag_stores.h"
#include "platform/headless/headless_platform.h"
#include "platform/sqlite/sqlite_preferences.h"
#include "tests/support/power_cut_vfs.h"

namespace {

namespace fs = std::filesystem;
using Flags = std::vector<bool>;

std::string flagKey(int i) {
    char key[16];
    std::snprintf(key, sizeof key, "flag%03d", i);
    return key;
}

// The engine keeps one store for its life; a test swaps the one behind it
// when the "machine" restarts, so the room stays loaded across thousands of them.
class SwappablePrefs final : public engine::Preferences {
public:
    std::unique_ptr<engine::Preferences> inner = engine::makeMemoryPreferences();
    int getInt(const std::string& key, int fallback) const override { return inner->getInt(key, fallback); }
    bool hasKey(const std::string& key) const override { return inner->hasKey(key); }
    void setInt(const std::string& key, int value) override { inner->setInt(key, value); }
    engine::SaveOutcome commit() override { return inner->commit(); }
    engine::SaveOutcome outcome() const override { return inner->outcome(); }
    bool openElsewhere() const override { return inner->openElsewhere(); }
    void takeOver() override { inner->takeOver(); }
    bool setAsideAtOpen() const override { return inner->setAsideAtOpen(); }
};

// The real room, played by the scripted player; saves go through the menu
// window's save button and land at the end of that frame.
class PlayedRoom {
public:
    PlayedRoom() : platform_({ONEROOM_ASSET_ROOT, true}), engine_(game::gameTypes(), platform_, prefs), player_(engine_, out_) {
        play("load room1\nframes 1\n");
    }
    void play(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream err;
        if (player_.run(in, "durability", err) != 0) throw std::runtime_error(err.str());
    }
    Flags& flags() { return game::FlagManager::Instance(engine_)->flags; }
    // Saves as the player does and runs the frame that commits it.
    void saveFromMenu() { play("call MovesWindow.Save\nframes 1\n"); }

    SwappablePrefs prefs;

private:
    platform::HeadlessPlatform platform_;
    engine::Engine engine_;
    std::ostringstream out_;
    app::ScriptPlayer player_;
};

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "oneroom-durability-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string file(const char* name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

unsigned seedFromEnvironment(const char* name) {
    const char* chosen = std::getenv(name);
    return chosen ? static_cast<unsigned>(std::strtoul(chosen, nullptr, 10)) : std::random_device{}();
}

// The 256 saved values as flags, or nothing when not one key is there; a
// store holding some keys and not others fails the test.
std::optional<Flags> savedFlags(engine::Preferences& prefs) {
    Flags flags(256);
    int present = 0;
    for (int i = 0; i < 256; ++i) {
        present += prefs.hasKey(flagKey(i));
        flags[i] = prefs.getInt(flagKey(i)) != 0;
    }
    if (present == 0) return std::nullopt;
    if (present != 256) ADD_FAILURE() << "only " << present << " of the 256 flag keys are stored";
    return flags;
}

// ---- Power cuts -------------------------------------------------------------

struct CutTally {
    int inSave = 0, inClose = 0, afterClose = 0;
    int losses[3] = {};
};

TEST(SaveDurability, PowerCutsDuringPlayAndSavesLoseNoReportedSave) {
    const unsigned seed = seedFromEnvironment("ONEROOM_POWER_CUT_SEED");
    const char* cutsChosen = std::getenv("ONEROOM_POWER_CUTS");
    const int cuts = cutsChosen ? std::atoi(cutsChosen) : 1000;
    SCOPED_TRACE("seed " + std::to_string(seed) + " (ONEROOM_POWER_CUT_SEED=" + std::to_string(seed) + " replays it)");
    std::mt19937 random(seed);
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };

    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    powercut::PowerCutVfs& vfs = powercut::PowerCutVfs::instance();
    vfs.powerOn();
    PlayedRoom room;
    std::vector<std::string> log;
    auto openStore = [&] {
        room.prefs.inner = platform::makeSqlitePreferences(
            path, [&log](const std::string& line) { log.push_back(line); }, {powercut::PowerCutVfs::kName});
    };
    openStore();

    // saves[i]: what save i wrote; the file must hold one of those from the
    // last one reported done onward (none: nothing saved yet).
    std::vector<Flags> saves;
    int lastDone = -1;
    CutTally tally;
    long span = 40;  // operations in a whole round, learnt from the rounds that ran out uncut
    for (int round = 0, cut = 0; cut < cuts; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Some rounds end as the player quits, which checkpoints the WAL and keeps it short.
        const bool quits = chance(25);
        if (!quits) vfs.cutAt(std::uniform_int_distribution<long>(1, span)(random));
        for (int step = 0; step < 6 && !vfs.isCut(); ++step) {
            for (int n = std::uniform_int_distribution<int>(1, 8)(random); n > 0; --n) {
                const int flag = std::uniform_int_distribution<int>(0, 255)(random);
                room.flags()[flag] = !room.flags()[flag];
            }
            if (!chance(70)) {
                room.play("frames 1\n");
                continue;
            }
            saves.push_back(room.flags());
            room.saveFromMenu();
            if (!vfs.isCut()) lastDone = static_cast<int>(saves.size()) - 1;  // the frame is over: reported done
        }
        const bool cutInSave = vfs.isCut();
        log.clear();
        room.prefs.inner = engine::makeMemoryPreferences();  // the game closes its store, checkpointing the WAL
        if (cutInSave) ++tally.inSave;
        else if (vfs.isCut()) ++tally.inClose;
        else if (quits) span = std::max(8L, vfs.operations());
        else ++tally.afterClose;
        if (vfs.isCut()) ++cut, ++tally.losses[static_cast<int>(vfs.restore(random))];
        vfs.powerOn();

        openStore();
        ASSERT_TRUE(log.empty()) << "the store did not open cleanly after the cut: " << log.front();
        std::optional<Flags> held = savedFlags(*room.prefs.inner);
        if (!held) {
            ASSERT_EQ(lastDone, -1) << "save " << lastDone << " was reported done and is gone";
            continue;
        }
        int found = -1;
        for (int i = static_cast<int>(saves.size()) - 1; i >= 0 && found < 0; --i)
            if (saves[i] == *held) found = i;
        ASSERT_GE(found, 0) << "the store holds no generation that was saved: a save landed in part";
        ASSERT_GE(found, lastDone) << "save " << lastDone << " was reported done, the store holds the older " << found;
        // What the file holds now is the generation that every later cut must keep.
        saves.erase(saves.begin(), saves.begin() + found);
        lastDone = 0;
    }
    EXPECT_GT(tally.inSave, cuts / 2) << "too few cuts landed in a save to prove anything";
    std::printf("power cuts: %d (in a save %d, in the closing checkpoint %d; rounds too short to cut %d); losses: unsynced dropped %d, "
                "prefix then torn %d, some in any order %d; seed %u\n",
                cuts, tally.inSave, tally.inClose, tally.afterClose, tally.losses[0], tally.losses[1], tally.losses[2], seed);
}


// ---- Killed -------------------------------------------------------------------

// Generation g as the 256 flags: its number in flags 1 to 20, then a pattern
// that differs from one generation to the next in about half the flags.
Flags generationFlags(unsigned g) {
    Flags flags(256);
    uint64_t mix = g * 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 256; ++i) {
        if (i >= 1 && i <= 20) {
            flags[i] = (g >> (i - 1)) & 1;
            continue;
        }
        mix ^= mix >> 31, mix *= 0xBF58476D1CE4E5B9ull, mix ^= mix >> 29;
        flags[i] = mix & 1;
    }
    return flags;
}

unsigned generationOf(const Flags& flags) {
    unsigned g = 0;
    for (int i = 1; i <= 20; ++i) g |= static_cast<unsigned>(flags[i]) << (i - 1);
    return g;
}

// In a child: saves one generation after another through the menu until
// killed, and after each frame that committed one tells the parent its number.
[[noreturn]] void saveFromMenuUntilKilled(PlayedRoom& room, const std::string& path, int reportFd) {
    alarm(30);  // never outlive a parent that died
    bool failed = false;
    room.prefs.inner = platform::makeSqlitePreferences(path, [&failed](const std::string&) { failed = true; });
    std::optional<Flags> held = savedFlags(*room.prefs.inner);
    for (unsigned g = held ? generationOf(*held) + 1 : 1; !failed; ++g) {
        room.flags() = generationFlags(g);
        room.saveFromMenu();
        if (!failed && write(reportFd, &g, sizeof g) != sizeof g) _exit(4);
    }
    _exit(3);
}

TEST(SaveDurability, GameKilledWhileSavingFromTheMenuKeepsOneWholeGeneration) {
    constexpr int kRounds = 150;
    const unsigned seed = seedFromEnvironment("ONEROOM_KILL_SEED");
    SCOPED_TRACE("seed " + std::to_string(seed) + " (ONEROOM_KILL_SEED=" + std::to_string(seed) + " replays its timing)");
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    PlayedRoom room;  // loaded once; each child saves from its own copy

    unsigned stored = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            saveFromMenuUntilKilled(room, path, pipeFds[1]);
        }
        close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
        unsigned reported = stored, g = 0;
        while (read(pipeFds[0], &g, sizeof g) == sizeof g) reported = g;
        close(pipeFds[0]);

        std::vector<std::string> log;
        auto prefs = platform::makeSqlitePreferences(path, [&log](const std::string& line) { log.push_back(line); });
        ASSERT_TRUE(log.empty()) << log.front();
        std::optional<Flags> held = savedFlags(*prefs);
        const unsigned previous = stored;
        stored = held ? generationOf(*held) : 0;
        if (held) {
            ASSERT_TRUE(*held == generationFlags(stored)) << "generation " << stored << " landed in part";
        }
        ASSERT_GE(stored, previous) << "a save that had landed was lost";
        ASSERT_GE(stored, reported) << "the game reported a save done before it was durable";
        ASSERT_LE(stored, reported + 1) << "more saves landed than were made";
    }
    EXPECT_GT(stored, 0u) << "no save ever landed; the test proved nothing";
    std::printf("kills: %d while saving from the menu; %u generations saved; seed %u\n", kRounds, stored, seed);
}

// ---- What the menu says ---------------------------------------------------------

// A condition that keeps a save from landing, and the notice the menu shows
// for it; freeing it (where it can be freed) lands the save and says so.
struct BlockedSave {
    const char* name;
    std::function<std::shared_ptr<void>(const std::string& path)> block;  // once the room's store is open
    const char* notice;
    bool freed;  // the hold's release lets the save land
};

// Another game asks for the store, and has it until it closes.
std::shared_ptr<void> takenOverByAnotherGame(const std::string& path) {
    auto other = platform::makeSqlitePreferences(path, nullptr);
    other->takeOver();
    return std::shared_ptr<void>(other.release(), [](void* p) { delete static_cast<engine::Preferences*>(p); });
}

const BlockedSave kBlockedSaves[] = {
    {"Healthy", [](const std::string&) { return std::shared_ptr<void>(); }, "seikou", true},
    {"DiskFull",
     [](const std::string&) {
         powercut::PowerCutVfs::instance().diskFull = true;
         return std::shared_ptr<void>(static_cast<void*>(nullptr), [](void*) { powercut::PowerCutVfs::instance().diskFull = false; });
     },
     "SaveFullNotice", true},
    {"OpenInAnotherGame", takenOverByAnotherGame, "SaveElsewhereNotice", true},
    // A table beside ours: the file is another program's and is never written.
    {"AnotherProgramsDatabase",
     [](const std::string& path) {
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores(name TEXT)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
         return std::shared_ptr<void>();
     },
     "SaveReadOnlyNotice", false},
};

// The first visit's two windows closed, the menu open.
const std::string kOpenMenu = "call MovesWindow.CloseStory\ncall MovesWindow.CloseHowtoplay\ncall MovesWindow.MenuOpen\nseconds 0.85\n";

class MenuSaveNotice : public ::testing::TestWithParam<BlockedSave> {};

TEST_P(MenuSaveNotice, SaysSavedOnlyOnceTheSaveLandedAndWhyNotTillThen) {
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    powercut::PowerCutVfs::instance().powerOn();
    PlayedRoom room;
    room.prefs.inner = platform::makeSqlitePreferences(path, nullptr, {powercut::PowerCutVfs::kName});
    std::shared_ptr<void> hold = GetParam().block(path);
    if (!GetParam().freed) room.prefs.inner = platform::makeSqlitePreferences(path, nullptr);
    const std::string notice = GetParam().notice;
    const bool landed = notice == "seikou";
    room.play(kOpenMenu + "watch MovesWindow.seikou MovesWindow.SaveFullNotice MovesWindow.SaveReadOnlyNotice "
              "MovesWindow.SaveElsewhereNotice MovesWindow.SaveFailedNotice\ndump\nflag 5 on\n"
              "call MovesWindow.Save\n"
              "expect watch/MovesWindow." + notice + "/active true\n" +
              (landed ? "expect sounds [0]\n" : "expect watch/MovesWindow.seikou/active false\nexpect sounds []\nframes 3\n"
                                                "expect watch/MovesWindow." + notice + "/active true\nexpect sounds []\n"));
    if (landed) return;
    hold.reset();
    if (GetParam().freed) {
        room.play("frames 2\nexpect watch/MovesWindow.seikou/active true\nexpect watch/MovesWindow." + notice +
                  "/active false\nexpect sounds [0]\n");
        room.prefs.inner = engine::makeMemoryPreferences();
        auto reopened = platform::makeSqlitePreferences(path, nullptr);
        EXPECT_EQ(reopened->getInt(flagKey(5)), 1) << "the save that said it landed is not in the file";
    }
    // Closing the menu hides the notice; the store goes on retrying by itself.
    room.play("call MovesWindow.MenuClose\nexpect watch/MovesWindow." + notice + "/active false\n");
}

INSTANTIATE_TEST_SUITE_P(SaveDurability, MenuSaveNotice, ::testing::ValuesIn(kBlockedSaves),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The take-over button in the menu: the other game lets go at its next frame,
// and the save waiting for the store lands whole.
TEST(SaveDurability, TakingTheStoreOverFromTheMenuLandsTheWaitingSave) {
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    auto other = platform::makeSqlitePreferences(path, nullptr);
    PlayedRoom room;
    room.prefs.inner = platform::makeSqlitePreferences(path, nullptr);
    room.play(kOpenMenu + "watch MovesWindow.seikou MovesWindow.SaveElsewhereNotice\nflag 5 on\ncall MovesWindow.Save\n"
              "expect watch/MovesWindow.SaveElsewhereNotice/active true\ndump\ntap SaveTakeOverButton\nframes 1\n");
    EXPECT_EQ(other->commit(), engine::SaveOutcome::Landed);  // the other game's frame: it lets go
    EXPECT_TRUE(other->openElsewhere());
    room.play("frames 2\nexpect watch/MovesWindow.seikou/active true\nexpect sounds [8, 0]\n");
    other->setInt(flagKey(5), 0);
    EXPECT_EQ(other->commit(), engine::SaveOutcome::OpenElsewhere) << "the game taken over still wrote";
    room.prefs.inner = engine::makeMemoryPreferences();
    other.reset();
    EXPECT_EQ(platform::makeSqlitePreferences(path, nullptr)->getInt(flagKey(5)), 1);
}

// The title of a game open elsewhere says so until its "Play here" has the store.
TEST(SaveDurability, TheTitleSaysTheGameIsOpenElsewhereUntilItIsTakenOver) {
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    auto other = platform::makeSqlitePreferences(path, nullptr);
    PlayedRoom room;
    room.prefs.inner = platform::makeSqlitePreferences(path, nullptr);
    room.play("load title\nseconds 3\nwatch MovesTitle.ElsewhereNotice\n"
              "expect watch/MovesTitle.ElsewhereNotice/active true\ntap TitleTakeOverButton\nframes 1\n");
    other->commit();  // its frame: it lets go
    room.play("frames 2\nexpect watch/MovesTitle.ElsewhereNotice/active false\n");
    EXPECT_TRUE(other->openElsewhere());
}

// Continue over a save with one foreign value: that flag reads clear, the
// others as saved, and the room opens where the flags it keeps say.
TEST(SaveDurability, ContinueOverAForeignValueStartsWhereTheRestOfTheSaveSays) {
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    {
        auto saved = platform::makeSqlitePreferences(path, nullptr);
        for (int i = 0; i < 256; ++i) saved->setInt(flagKey(i), i == 74 || i == 75 || i == 157 || i == 158);
        saved->setInt("gd000", 1);
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "UPDATE prefs SET value = 'set' WHERE key = 'flag075'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::vector<std::string> log;
    PlayedRoom room;
    room.prefs.inner = platform::makeSqlitePreferences(path, [&log](const std::string& line) { log.push_back(line); });
    room.play("load title\nseconds 1.1\ncall MovesTitle.LoadScene\nseconds 2.1\nexpect scene \"room1\"\n"
              "expect flags [74, 157, 158]\nexpect view 87\n");
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(fs::exists(path + ".damaged"));
}

TEST(SaveDurability, TheTitleSaysInOneLineThatAnUnreadableSaveWasKeptAside) {
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    { std::ofstream(path) << std::string(3000, 'x'); }
    PlayedRoom room;
    room.prefs.inner = platform::makeSqlitePreferences(path, nullptr);
    room.play("load title\nframes 1\nwatch MovesTitle.SetAsideNotice MovesTitle.ElsewhereNotice\n"
              "expect watch/MovesTitle.SetAsideNotice/active true\nexpect watch/MovesTitle.ElsewhereNotice/active false\n");
    EXPECT_TRUE(fs::exists(path + ".damaged"));
    room.prefs.inner = platform::makeSqlitePreferences(path, nullptr);  // the next start: a fresh store, nothing to tell
    room.play("load title\nframes 1\nwatch MovesTitle.SetAsideNotice\nexpect watch/MovesTitle.SetAsideNotice/active false\n");
}

// ---- Two games on one file ---------------------------------------------------------

// Two processes play on one file, each saving whole generations from the menu
// in turn (a pipe says whose turn it is). The one that came second is told
// the game is open elsewhere and saves nothing until it takes over; then the
// first is told so. The file always holds one whole generation of one game.
TEST(SaveDurability, TwoGamesOnOneFileNeverMixTheirSaves) {
    ScratchDir dir;
    const std::string path = dir.file("prefs.db");
    PlayedRoom room;  // each child plays its own copy
    int toFirst[2], toSecond[2], back[2];
    ASSERT_EQ(pipe(toFirst) | pipe(toSecond) | pipe(back), 0);
    // Each child runs the script lines it is sent, one batch a turn, and answers 0 (played) or 1 (an expect failed).
    auto child = [&](int in) {
        alarm(30);
        close(toFirst[1]);  // so that the parent closing its end is an end of input here
        close(toSecond[1]);
        close(back[0]);
        room.prefs.inner = platform::makeSqlitePreferences(path, nullptr);
        char buffer[4096];
        ssize_t n;
        while ((n = read(in, buffer, sizeof buffer)) > 0) {
            char result = 0;
            try {
                room.play(std::string(buffer, static_cast<size_t>(n)));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s", e.what());
                result = 1;
            }
            if (write(back[1], &result, 1) != 1) _exit(4);
        }
        room.prefs.inner = engine::makeMemoryPreferences();
        _exit(0);
    };
    pid_t first = fork();
    if (first == 0) child(toFirst[0]);
    auto turn = [&](int to, const std::string& lines) {
        ASSERT_EQ(write(to, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
        char result = 1;
        ASSERT_EQ(read(back[0], &result, 1), 1);
        ASSERT_EQ(result, 0) << lines;
    };
    turn(toFirst[1], "frames 1\n");  // the first has the store before the second starts
    pid_t second = fork();
    if (second == 0) child(toSecond[0]);

    const std::string watch = kOpenMenu + "watch MovesWindow.seikou MovesWindow.SaveElsewhereNotice\n";
    auto save = [&](unsigned generation, const char* notice) {
        std::string lines;
        const Flags flags = generationFlags(generation);
        for (int i = 0; i < 256; ++i) lines += "flag " + std::to_string(i) + (flags[i] ? " on\n" : " off\n");
        return lines + "call MovesWindow.Save\nexpect watch/MovesWindow." + notice + "/active true\nframes 1\n";
    };
    turn(toFirst[1], watch + save(1, "seikou"));
    turn(toSecond[1], watch + save(2, "SaveElsewhereNotice"));
    turn(toFirst[1], save(3, "seikou"));
    turn(toSecond[1], "tap SaveTakeOverButton\nframes 1\n");
    turn(toFirst[1], "frames 1\n");  // lets go
    turn(toSecond[1], "frames 2\nexpect watch/MovesWindow.seikou/active true\n");
    turn(toFirst[1], save(4, "SaveElsewhereNotice"));
    close(toFirst[1]);
    close(toSecond[1]);
    for (pid_t pid : {first, second}) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a game ended badly, status " << status;
    }
    auto stored = platform::makeSqlitePreferences(path, nullptr);
    std::optional<Flags> held = savedFlags(*stored);
    ASSERT_TRUE(held);
    EXPECT_TRUE(*held == generationFlags(2)) << "the file holds generation " << generationOf(*held)
                                             << " or a mix, not the second game's save that landed";
}

}  // namespace
