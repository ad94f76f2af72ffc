#pragma once
// The preferences store: integers by text key. Reads come from memory; writes
// are buffered and land together when the engine commits at the end of a frame,
// so a save of many keys is all-or-nothing.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Preferences {
public:
    virtual ~Preferences() = default;
    // Value under key, or fallback when the key was never written.
    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    // Takes effect for reads at once; reaches durable storage at commit().
    virtual void setInt(const std::string& key, int value) = 0;
    // Makes every write since the last commit durable, in one transaction.
    // Does nothing when nothing was written.
    virtual void commit() = 0;
};

// Kept in memory only: for tests, for the headless player without --prefs, and
// for what a store could read but cannot write (starting from those values).
std::unique_ptr<Preferences> makeMemoryPreferences(std::unordered_map<std::string, int> values = {});

// Where a durable store reports that it could not read or write its file.
using PrefsLog = std::function<void(const std::string& line)>;

}  // namespace engine
