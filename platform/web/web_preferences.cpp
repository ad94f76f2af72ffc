#include "platform/web/web_preferences.h"

#include <emscripten/emscripten.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

namespace {

using engine::SaveOutcome;

// 1 usable; 0 none at all (a module under Node); 2 refused to this page (private
// modes and switched-off storage throw on access). Reads then answer as if empty.
EM_JS(int, web_storage_available, (), {
    if (typeof localStorage === 'undefined') return 0;
    try { return localStorage !== null ? 1 : 2; } catch (e) { return 2; }
});

// Returns a malloc'd copy of the entry, or null when there is none.
EM_JS(char*, web_storage_read, (const char* key), {
    try {
        const value = localStorage.getItem(UTF8ToString(key));
        if (value === null) return 0;
        const size = lengthBytesUTF8(value) + 1;
        const out = _malloc(size);
        stringToUTF8(value, out, size);
        return out;
    } catch (e) { return 0; }
});

// Writes the entry and reads it back: 0 landed, 1 storage full, 2 refused, 3 read back otherwise.
EM_JS(int, web_storage_write, (const char* key, const char* value), {
    const k = UTF8ToString(key), v = UTF8ToString(value);
    try {
        localStorage.setItem(k, v);
        return localStorage.getItem(k) === v ? 0 : 3;
    } catch (e) {
        const full = e && (e.name === 'QuotaExceededError' || e.name === 'NS_ERROR_DOM_QUOTA_REACHED' || e.code === 22);
        return full ? 1 : 2;
    }
});

// The page's store lock (js/store_lock.js); a module without a page (under Node) has the store alone.
EM_JS(int, web_store_hold, (const char* name), {
    return Module.page && Module.page.store ? Module.page.store.hold(UTF8ToString(name)) : -1;
});
EM_JS(int, web_store_state, (int index), {  // 0 not yet known, 1 held, 2 held by another tab
    return index >= 0 && Module.page && Module.page.store ? Module.page.store.state(index) : 1;
});
EM_JS(void, web_store_take_over, (int index), {
    if (index >= 0 && Module.page && Module.page.store) Module.page.store.takeOver(index);
});

constexpr int kHeld = 1, kElsewhere = 2;
// A write that failed is tried again every so many frames, not at each one.
constexpr int kRetryFrames = 30;

SaveOutcome outcomeOfWrite(int code) {
    switch (code) {
        case 0: return SaveOutcome::Landed;
        case 1: return SaveOutcome::StorageFull;
        case 2: return SaveOutcome::ReadOnly;
        default: return SaveOutcome::Failed;
    }
}

using Values = std::map<std::string, int>;

// The consent answers live in an entry of their own, so that a progress entry
// that cannot be written or read never takes them down, nor they it.
bool isConsentKey(const std::string& key) { return key.rfind("gd", 0) == 0; }

class WebPreferences final : public engine::Preferences {
public:
    WebPreferences(std::string storageKey, engine::PrefsLog log)
        : entries_{Entry{storageKey}, Entry{storageKey + ".consent"}},
          log_(std::move(log)),
          available_(web_storage_available()),
          durable_(available_ == 1) {
        if (!durable_) return;
        lock_ = web_store_hold(storageKey.c_str());
        held_ = web_store_state(lock_) == kHeld;
        values_ = readAll();
    }

    int getInt(const std::string& key, int fallback) const override {
        auto it = values_.find(key);
        return it == values_.end() ? fallback : it->second;
    }
    bool hasKey(const std::string& key) const override { return values_.contains(key); }

    void setInt(const std::string& key, int value) override {
        Entry& entry = entryFor(key);
        entry.keys.insert(key);
        pending_.insert(key);
        written_ = true;
        auto [it, added] = values_.try_emplace(key, value);
        if (!added && it->second == value && !entry.dirty) return;
        it->second = value;
        entry.dirty = true;
    }

    // One setItem an entry: the browser writes a value whole, so a save never lands in part.
    SaveOutcome commit() override {
        // Without storage the game plays on in memory; where the browser refuses it, a save says so.
        if (!durable_) return outcome_ = available_ == 0 || !written_ ? SaveOutcome::Landed : SaveOutcome::ReadOnly;
        const int state = web_store_state(lock_);
        if (state == kHeld && !held_) takeStore();
        held_ = state == kHeld;
        if (!held_) {
            if (pending_.empty()) return outcome_ = SaveOutcome::Landed;
            return outcome_ = SaveOutcome::OpenElsewhere;
        }
        const bool dirty = entries_[0].dirty || entries_[1].dirty;
        if (!dirty) {
            pending_.clear();
            return outcome_ = SaveOutcome::Landed;
        }
        // A new save is written at once; a failed one again every so often.
        if (!written_ && outcome_ != SaveOutcome::Landed && ++sinceTry_ < kRetryFrames) return outcome_;
        sinceTry_ = 0;
        written_ = false;
        SaveOutcome result = SaveOutcome::Landed;
        for (Entry& entry : entries_) {
            if (!entry.dirty) continue;
            const SaveOutcome wrote = outcomeOfWrite(web_storage_write(entry.name.c_str(), textOf(entry).c_str()));
            if (wrote == SaveOutcome::Landed) {
                entry.dirty = false;
                for (const std::string& key : entry.keys) pending_.erase(key);
            } else {
                result = wrote;
            }
        }
        if (result != SaveOutcome::Landed && outcome_ == SaveOutcome::Landed)
            log_("preferences: could not write localStorage entry '" + entries_[0].name + "' (" + engine::describe(result) +
                 "); keeping the save to retry");
        return outcome_ = result;
    }

    SaveOutcome outcome() const override { return outcome_; }
    bool openElsewhere() const override { return durable_ && web_store_state(lock_) == kElsewhere; }
    void takeOver() override { web_store_take_over(lock_); }
    bool setAsideAtOpen() const override { return setAside_; }

private:
    struct Entry {
        std::string name;
        std::set<std::string> keys;  // the keys this entry holds
        bool dirty = false;          // differs from what localStorage holds
    };

    Entry& entryFor(const std::string& key) { return entries_[isConsentKey(key) ? 1 : 0]; }

    std::string textOf(const Entry& entry) const {
        nlohmann::json object = nlohmann::json::object();
        for (const std::string& key : entry.keys) object[key] = values_.at(key);
        return object.dump();
    }

    // A value that is not an int is read as missing, with one line; an entry
    // that is not an object at all is kept aside, and the player told on the title.
    void readEntry(Entry& entry, Values& into) {
        char* raw = web_storage_read(entry.name.c_str());
        if (!raw) return;
        std::string text(raw);
        std::free(raw);
        nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_object()) {
            web_storage_write((entry.name + ".unreadable").c_str(), text.c_str());
            if (&entry == &entries_[0]) setAside_ = true;
            log_("preferences: localStorage entry '" + entry.name + "' is unreadable (" +
                 (parsed.is_discarded() ? "not JSON" : "not an object") + "); kept aside as '" + entry.name +
                 ".unreadable', starting empty");
            return;
        }
        std::string unreadable;
        int count = 0;
        for (const auto& [key, value] : parsed.items()) {
            // An unsigned beyond a long long would wrap into range; a nested value is named, not
            // printed, since printing it recurses as deep as it nests.
            const bool isInt = value.is_number_integer() && !(value.is_number_unsigned() && value.get<unsigned long long>() > INT_MAX) &&
                               value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX;
            if (!isInt) {
                const std::string shown = value.is_structured() ? std::string(value.type_name()) : value.dump().substr(0, 20);
                if (++count <= 3) unreadable += (unreadable.empty() ? "" : ", ") + key.substr(0, 40) + " (" + shown + ")";
                continue;
            }
            into[key] = static_cast<int>(value.get<long long>());
            entry.keys.insert(key);
        }
        if (count > 0)
            log_("preferences: " + std::to_string(count) + " stored values in localStorage entry '" + entry.name +
                 "' are not integers and are read as missing: " + unreadable + (count > 3 ? ", ..." : ""));
    }

    Values readAll() {
        Values values;
        for (Entry& entry : entries_) {
            entry.keys.clear();
            readEntry(entry, values);
        }
        // The older saved form kept the consent answers with the progress: they move to their own entry.
        for (auto key = entries_[0].keys.begin(); key != entries_[0].keys.end();) {
            if (!isConsentKey(*key)) {
                ++key;
                continue;
            }
            // Read after the progress entry, the consent entry's own value has won already.
            if (entries_[1].keys.insert(*key).second) entries_[1].dirty = true;
            entries_[0].dirty = true;
            key = entries_[0].keys.erase(key);
        }
        return values;
    }

    // This tab has the store (again): what another tab saved meanwhile is read
    // in, with this tab's unsaved writes on top.
    void takeStore() {
        Values fresh = readAll();
        for (const std::string& key : pending_) {
            fresh[key] = values_.at(key);
            entryFor(key).keys.insert(key);
            entryFor(key).dirty = true;
        }
        values_ = std::move(fresh);
        written_ = !pending_.empty();
    }

    Entry entries_[2];  // progress (and anything else), consent
    engine::PrefsLog log_;
    int available_;
    bool durable_;
    int lock_ = -1;
    bool held_ = false;
    bool setAside_ = false;
    bool written_ = false;  // written since the last try
    int sinceTry_ = 0;
    SaveOutcome outcome_ = SaveOutcome::Landed;
    Values values_;
    std::set<std::string> pending_;  // written and not yet landed
};

}  // namespace

namespace platform {

std::unique_ptr<engine::Preferences> makeWebPreferences(const std::string& storageKey, const engine::PrefsLog& log) {
    return std::make_unique<WebPreferences>(storageKey, log);
}

}  // namespace platform
