#pragma once
// The preferences store: integers by text key. Reads come from memory; writes
// are buffered and land together when the engine commits at the end of a frame,
// so a save of many keys is all-or-nothing.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// Where the writes made so far stand: landed in durable storage, or why not yet.
// Writes that have not landed stay pending and are tried again at every commit.
enum class SaveOutcome {
    Landed,         // every write so far is durable (or there was nothing to write)
    StorageFull,    // the disk or the browser's quota has no room
    ReadOnly,       // the store can be read but not written (a read-only file, storage switched off)
    OpenElsewhere,  // the game is open in another window or process, which has the store
    Failed,         // refused for another reason (an I/O error)
};

const char* describe(SaveOutcome outcome);

class Preferences {
public:
    virtual ~Preferences() = default;
    // Value under key, or fallback when the key was never written.
    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    // Takes effect for reads at once; reaches durable storage at commit().
    virtual void setInt(const std::string& key, int value) = 0;
    // Makes every write since the last commit durable, in one transaction, and
    // says whether it did. Does nothing when nothing was written.
    virtual SaveOutcome commit() = 0;
    // What the last commit said, without trying again.
    virtual SaveOutcome outcome() const { return SaveOutcome::Landed; }

    // One game per store: while another window or process has it, this one
    // reads what it held and cannot write. takeOver asks for it; it moves here
    // within a few frames, with what the other one saved read in again.
    virtual bool openElsewhere() const { return false; }
    virtual void takeOver() {}

    // The stored file could not be read at open and was kept aside under
    // another name: the store started empty, and the player should be told.
    virtual bool setAsideAtOpen() const { return false; }
};

// Kept in memory only: for tests and for the headless player without --prefs.
std::unique_ptr<Preferences> makeMemoryPreferences(std::unordered_map<std::string, int> values = {});

// Kept in memory because the durable store cannot be written this run (a
// read-only file, another program's database): every commit says why.
std::unique_ptr<Preferences> makeUnsavedPreferences(std::unordered_map<std::string, int> values, SaveOutcome why,
                                                    bool setAside = false);

// Where a durable store reports that it could not read or write its file.
using PrefsLog = std::function<void(const std::string& line)>;

}  // namespace engine
